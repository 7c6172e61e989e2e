/*
 * Reads the command line, then opens a window and runs the game in it. Failures travel as
 * exceptions up to main, which prints them to the error stream and turns them into exit code 1.
 */
#include <iostream>
#include <random>
#include <span>
#include <string_view>

#include "platform/host/window.h"
#include "scenes/scene_list.h"

namespace {

constexpr std::string_view usage = R"(Usage: morvane [options]

  --fullscreen     fill the desktop (F11 switches while playing)
  --data-dir DIR   keep settings and progress in DIR
  --version        print the version
  --help           print this
)";

int Play(std::span<char*> arguments) {
  bool fullscreen = false;
  std::filesystem::path dataFolder;
  for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
    const std::string_view flag = *argument;
    // Answers at once, so no window opens and later options are not looked at, though earlier ones
    // have already been checked.
    if (flag == "--help" || flag == "--version") {
      std::cout << (flag == "--help" ? usage : "Morvane " MORVANE_VERSION "\n");
      return 0;
    }
    if (flag == "--fullscreen") {
      fullscreen = true;
    } else if (flag == "--data-dir") {
      // Steps on to the folder itself, and the loop's own increment then moves past it. The end
      // check must come before the dereference.
      if (++argument == arguments.end() || **argument == '\0')
        throw std::runtime_error("--data-dir needs a folder");
      dataFolder = *argument;
    } else {
      throw std::runtime_error("unknown option " + std::string(flag) + "; see --help");
    }
  }

  morvane::Window window(fullscreen);
  morvane::Game game({.dataFolder = dataFolder.empty() ? morvane::UserDataFolder() : dataFolder,
                      .seed = std::random_device{}(),
                      .audible = true},
                     morvane::SceneList());
  window.Run(game);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    // Leaves out the program name, which comes first in argv.
    return Play(std::span(argv, argc).subspan(1));
  } catch (const std::exception& error) {
    std::cerr << "morvane: " << error.what() << "\n";
    return 1;
  }
}
