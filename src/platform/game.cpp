/*
 * Runs the game clock, fixed physics steps, scene changes and saving, and gathers the picture.
 * Frame moves time on by one period and runs the steps that end within it; Draw then blends
 * between the last two steps. A requested load waits until a later frame begins.
 */
#include "platform/game.h"

#include <SDL.h>

#include "platform/ui/layout.h"

namespace morvane {

std::filesystem::path FindAssets() {
  const std::unique_ptr<char, decltype(&SDL_free)> base(SDL_GetBasePath(), SDL_free);
  const std::filesystem::path program = base ? base.get() : ".";
  const auto installed = (program / "../share/morvane").lexically_normal();
  return is_directory(installed) ? installed : program / "assets";
}

// Members are built in the order of the class, so the cache exists before the fonts and the mixer
// that are given it.
Game::Game(const Options& options, std::vector<SceneRecipe> scenes)
    : assets(options.assets),
      store(options.dataFolder),
      random(options.seed),
      art(assets / "art"),
      fonts(assets / "fonts", cache),
      animations(assets / "animations", art),
      mixer(assets / "audio", cache, options.audible),
      input(*this),
      recipes(std::move(scenes)),
      lasting(*this),
      scene(std::make_unique<Scene>(*this)) {}

void Game::Frame() {
  if (loadIsDue) LoadSceneNow(*requestedScene);

  const Seconds end = clock + FrameTime();
  while (lastStep + physicsStep <= end) {
    // During a step the clock shows that step's own time; it moves to the frame's end afterwards.
    clock = lastStep += physicsStep;
    scene->Step();
  }
  clock = end;
  scene->Frame();
  lasting.Frame();
  input.Frame();
  mixer.Frame();
  cache.Frame();

  constexpr int framesBetweenCommits = 30;
  if (++frames % framesBetweenCommits == 0) store.Commit();
  // Set only at the end, so that the frame in which a load was requested can be drawn before the
  // next one carries it out.
  loadIsDue = IsLoading();
}

const DrawList& Game::Draw(Seconds late) {
  picture.Restart(screenSize);
  scene->DrawWorld(picture, static_cast<float>((clock + late * timeScale - lastStep) / physicsStep));
  picture.SortByOrder();
  DrawInterface(*scene, picture);
  DrawInterface(lasting, picture);
  return picture;
}

void Game::CheckSceneIndex(int index) const {
  if (index < 0 || index >= std::ssize(recipes) || !recipes[index].build) {
    throw std::runtime_error("there is no scene " + std::to_string(index));
  }
}

void Game::LoadScene(int index) {
  CheckSceneIndex(index);
  if (!requestedScene) requestedScene = index;
}

void Game::LoadScene(std::string_view name) {
  const auto found = std::ranges::find(recipes, name, &SceneRecipe::name);
  if (found == recipes.end()) throw std::runtime_error("there is no scene \"" + std::string(name) + "\"");
  LoadScene(static_cast<int>(found - recipes.begin()));
}

void Game::LoadSceneNow(int index) {
  CheckSceneIndex(index);
  store.Commit();
  // Cleared before `build` runs, so that a scene can request another while it is being built.
  requestedScene.reset();
  loadIsDue = false;
  timeScale = 1;
  mixer.FadeOut();
  // Destroyed here, since the assignment below would otherwise build the new scene beside the old
  // one.
  scene.reset();
  cache.OnSceneLoaded();
  mixer.TransitionTo({}, 0s);
  sceneIndex = index;
  scene = std::make_unique<Scene>(*this);
  recipes[index].build(*scene);
}

void Game::Resize(Vec2 size) {
  // Keeps FittedHeight above zero for the division in CanvasSize.
  if (size == screenSize || size.x < 1 || size.y < 1) return;
  input.CancelPointers();
  screenSize = size;
}

}  // namespace morvane
