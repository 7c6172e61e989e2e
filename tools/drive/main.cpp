/*
 * Reads the options, builds a Driver and feeds it the script. The exit code is 0 if the whole
 * script ran and 1 if a command failed.
 */
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "drive/commands.h"

// The try block spans all of main, so a failure while the game is being set up also ends in a
// message and exit code 1.
int main(int argc, char** argv) try {
  morvane::Game::Options options;
  std::pair<int, int> size{1280, 720};
  std::string scriptFile;

  CLI::App app("Plays Morvane from a script, without a window or a wall clock.", "morvane-drive");
  app.add_option("--seed", options.seed, "Fixes every random draw");
  app.add_option("--data-dir", options.dataFolder, "Keeps the store here instead of throwing it away");
  // 640x480 becomes the pair 640 and 480, and the range applies to both numbers.
  app.add_option("--size", size, "The screen, as WxH")->delimiter('x')->check(CLI::Range(64, 8192));
  app.add_option("script", scriptFile, "One command a line; the standard input by default")
      ->check(CLI::ExistingFile);
  app.footer(
      "Commands: load N, wait S, tap NAME, finger down|move|up X Y, type TEXT, stick X Y, autopilot on|off,\n"
      "place ID X Y, set KEY N, get KEY, shot FILE.png, state");
  CLI11_PARSE(app, argc, argv);

  morvane::Driver driver(options);
  driver.game.Resize({static_cast<float>(size.first), static_cast<float>(size.second)});
  std::ifstream file(scriptFile);
  return morvane::RunScript(driver, scriptFile.empty() ? std::cin : file, std::cout) ? 0 : 1;
} catch (const std::exception& error) {
  std::cerr << "morvane-drive: " << error.what() << "\n";
  return 1;
}
