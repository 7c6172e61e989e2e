/*
 * Pairs build indices with a scene's name and the function that fills it. The seven classic arenas
 * share one builder and differ in their place name and map flag; the other entries name their
 * builder directly.
 */
#include "scenes/scene_list.h"

#include "frontend/scene_index.h"
#include "scenes/arena_scenes.h"
#include "scenes/front_end/front_end_scenes.h"
#include "scenes/race/race_scene.h"

namespace morvane {
namespace {

SceneRecipe ClassicMatch(const Arena& arena) {
  // The arena is captured by value, because the recipe runs after the caller's temporary is gone.
  return {std::string(arena.place), [arena](Scene& scene) { BuildClassicMatch(scene, arena); }};
}

}  // namespace

std::vector<SceneRecipe> SceneList() {
  // The title intro must keep the highest index: the vector is sized from it, and a write beyond
  // the end is undefined behaviour.
  std::vector<SceneRecipe> scenes(sceneIndex::titleIntro + 1);
  scenes[sceneIndex::splash] = {"Splash", BuildSplash};
  scenes[sceneIndex::startMenu] = {std::string(startMenuName), BuildStartMenu};
  scenes[sceneIndex::graves] = ClassicMatch({"Graves", {.graveyardMap = true}});
  scenes[sceneIndex::city] = ClassicMatch({"Nuclear", {.cityMap = true}});
  scenes[sceneIndex::snow] = ClassicMatch({"Christmas", {.snowMap = true}});
  scenes[sceneIndex::candy] = ClassicMatch({"Candy", {.candyMap = true}});
  scenes[sceneIndex::rocks] = ClassicMatch({"Rocks", {.rocksMap = true}});
  scenes[sceneIndex::pirates] = ClassicMatch({"Pirates", {.piratesMap = true}});
  scenes[sceneIndex::temples] = ClassicMatch({"Temples", {.templesMap = true}});
  scenes[sceneIndex::domination] = {"Laboratory", BuildDominationMatch};
  scenes[sceneIndex::secondSplash] = {"SecondSplash", BuildSecondSplash};
  scenes[sceneIndex::titleIntro] = {"TitleIntro", BuildTitleIntro};
  scenes[sceneIndex::race] = {"Race", BuildRace};
  return scenes;
}

}  // namespace morvane
