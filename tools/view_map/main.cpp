// Draws a part of a map into a PNG, for whoever lays it out.

#include <iostream>

#include "platform/drawing/follow_camera.h"
#include "platform/game.h"
#include "platform/host/screen.h"
#include "shared/map/map.h"

// Runs a one-scene game for a single frame on an unseen 1920 by 1080 screen and saves the picture,
// turning any standard exception into exit code 1.
int main(int argc, char** argv) try {
  using namespace morvane;
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  // Must precede the scene builder, which indexes the arguments unchecked.
  if (arguments.size() != 5) throw std::runtime_error("expected MAP X Y HALF_HEIGHT OUT.png");

  // Holds the arguments by reference, so they must outlive the game.
  const auto build = [&](Scene& scene) {
    LoadMap(scene, arguments[0]).CreateTerrain();
    scene.Create("Camera", {std::stof(arguments[1]), std::stof(arguments[2])})
        .Add<FollowCamera>(std::stof(arguments[3]));
  };
  Screen screen(Screen::Kind::Unseen, {1920, 1080});
  Game game({}, {{"Map", build}});
  game.Resize(screen.PixelSize());
  game.Frame();
  screen.Draw(game.Draw(), game.cache);
  screen.Save(arguments[4]);
} catch (const std::exception& error) {
  std::cerr << "morvane-view-map: " << error.what() << "\n";
  return 1;
}
