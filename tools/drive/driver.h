#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/game.h"
#include "platform/host/screen.h"
#include "scenes/scene_list.h"

namespace morvane {

/// Plays the real game without a window or a wall clock, for morvane-drive and the tests. What cannot be
/// done throws.
class Driver {
 public:
  explicit Driver(const Game::Options& options = {}, std::vector<SceneRecipe> scenes = SceneList());

  Scene& CurrentScene() { return game.CurrentScene(); }

  /// Loads the scene and runs its first frame.
  void Load(int index);
  void Frame();
  /// In game time.
  void Wait(Seconds time);
  /// False if the condition has not come true within the time.
  bool WaitUntil(const std::function<bool()>& condition, Seconds atMost);
  /// Presses and releases at the centre of that interface object, and runs the frame that follows.
  void Tap(std::string_view name);
  void Type(std::string_view text);
  void Shot(const std::filesystem::path& file);

  /// The names of the controls that a tap would reach now.
  std::vector<std::string> Buttons();
  bool CanTap(std::string_view name);
  /// The visible texts, by the names of their objects.
  std::map<std::string, std::string> Texts();
  /// The clips that are playing.
  std::vector<std::string> Sounds() const;

  Game game;
  /// Plays in each frame, through the axes and the respawn buttons alone.
  bool autopilot = false;

 private:
  template <class T>
  std::vector<T*> Shown();
  Vec2 CentreOf(const Object& control) const;
  bool Reaches(const Object& control) const;
  const Object* Reachable(std::string_view name);
  void Press(const Object& control);

  std::optional<Screen> screen;
};

}  // namespace morvane
