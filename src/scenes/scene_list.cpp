#include "scenes/scene_list.h"

namespace morvane {

std::vector<SceneRecipe> SceneList() {
  std::vector<SceneRecipe> scenes(13);
  scenes[0] = {"Splash", [](Scene&) {}};
  return scenes;
}

}  // namespace morvane
