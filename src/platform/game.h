#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/animation/animations.h"
#include "platform/audio/mixer.h"
#include "platform/core/cache.h"
#include "platform/core/random.h"
#include "platform/core/scene.h"
#include "platform/drawing/art.h"
#include "platform/drawing/draw_list.h"
#include "platform/drawing/fonts.h"
#include "platform/drawing/screen_shape.h"
#include "platform/store.h"
#include "platform/ui/input.h"

namespace morvane {

struct SceneRecipe {
  std::string name;
  std::function<void(Scene&)> build;
};

/// What only the machine that the game runs on can do.
struct Device {
  std::function<void()> vibrate = [] {};
  std::function<void(const std::string& url)> openLink = [](const std::string&) {};
  /// The debug log.
  std::function<void(const char* line)> log = [](const char*) {};
};

/// Where the baked assets are, relative to the running program.
std::filesystem::path FindAssets();

/// The whole running game. It needs no window: something else feeds it input, calls Frame and shows Draw.
class Game {
 public:
  struct Options {
    std::filesystem::path assets = FindAssets();
    /// Empty for a store that is thrown away.
    std::filesystem::path dataFolder{};
    std::uint32_t seed = 1;
    bool audible = false;
  };

  /// The scene at index 0 is loaded by the first frame.
  Game(const Options& options, std::vector<SceneRecipe> scenes);

  /// Runs a sixtieth of a real second: the physics steps that fit, the delayed calls, the frame callbacks.
  void Frame();
  /// The picture, `late` real seconds after the last frame.
  const DrawList& Draw(Seconds late = 0s);

  /// Replaces the scene once the current frame has been drawn. The first request wins.
  void LoadScene(int index);
  void LoadScene(std::string_view name);
  /// Replaces the scene at once; not for use from a callback.
  void LoadSceneNow(int index);
  bool IsLoading() const { return requestedScene.has_value(); }
  int SceneIndex() const { return sceneIndex; }
  Scene& CurrentScene() { return *scene; }
  /// Holds the objects that outlive scene loads. Its interface is drawn over the current scene's.
  Scene& LastingScene() { return lasting; }

  /// The game clock, which runs on across scene loads.
  Seconds Now() const { return clock; }
  /// The game time that each frame takes.
  Seconds FrameTime() const { return framePeriod * timeScale; }

  /// In pixels.
  void Resize(Vec2 size);
  Vec2 ScreenSize() const { return screenSize; }
  /// The interface's height in its own units on a screen of 4:3 or wider.
  static constexpr float canvasHeight = 720;
  /// In interface units: `canvasHeight` high, or on a screen narrower than 4:3, 960 wide and taller.
  Vec2 CanvasSize() const { return screenSize * (canvasHeight / FittedHeight(screenSize)); }

  /// Game seconds per real second; 1 at the start of each scene.
  float timeScale = 1;
  const std::filesystem::path assets;
  Store store;
  Random random;
  Device device;
  Cache cache;
  Art art;
  Fonts fonts;
  Animations animations;
  Mixer mixer;
  Input input;

 private:
  void CheckSceneIndex(int index) const;

  std::vector<SceneRecipe> recipes;
  std::optional<int> requestedScene = 0;
  bool loadIsDue = true;
  int sceneIndex = -1;
  Seconds clock{}, lastStep{};
  std::int64_t frames = 0;
  Vec2 screenSize = firstWindowSize;
  DrawList picture;
  Scene lasting;
  std::unique_ptr<Scene> scene;
};

}  // namespace morvane
