#include "scenes/scene_list.h"

#include "frontend/scene_index.h"
#include "scenes/front_end/front_end_scenes.h"
#include "scenes/race/race_scene.h"

namespace morvane {

std::vector<SceneRecipe> SceneList() {
  std::vector<SceneRecipe> scenes(13);
  scenes[sceneIndex::splash] = {"Splash", BuildSplash};
  scenes[sceneIndex::startMenu] = {std::string(startMenuName), BuildStartMenu};
  scenes[sceneIndex::secondSplash] = {"SecondSplash", BuildSecondSplash};
  scenes[sceneIndex::titleIntro] = {"TitleIntro", BuildTitleIntro};
  scenes[sceneIndex::race] = {"Race", BuildRace};
  return scenes;
}

}  // namespace morvane
