#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/animation/clip.h"

namespace morvane {

class Art;
struct Sprite;

/// A state machine that chooses clips and sprites.
struct AnimatorController {
  struct State {
    std::string name;
    const Clip* clip = nullptr;
    /// Null keeps the controller's sprite.
    const Sprite* sprite = nullptr;
    /// The float that sets the playing speed, if any.
    std::string pace{};
    float paceScale = 1;
  };
  struct Transition {
    enum class Test { IsSet, IsClear, Above, Below, ClipOver };
    /// Null for any state.
    const State* from = nullptr;
    const State* to = nullptr;
    Test test = Test::IsSet;
    std::string parameter;
    float bound = 0, blend = 0;
  };

  /// Null keeps the sprite that the object shows.
  const Sprite* sprite = nullptr;
  std::map<std::string, State, std::less<>> states;
  const State* start = nullptr;
  std::vector<Transition> transitions;
};

/// All clips and controllers, by name.
class Animations {
 public:
  Animations(const std::filesystem::path& folder, Art& art);

  const Clip* FindClip(std::string_view name) const;
  /// A clip's name gives a controller that only plays that clip.
  const AnimatorController& Controller(std::string_view name);
  std::vector<std::string> ControllerNames() const;

 private:
  void Read(const Data& data, AnimatorController& controller, int depth);
  const Sprite* SpriteOf(const Data& data);

  Art& art;
  std::vector<Data> files;
  std::map<std::string, Clip, std::less<>> clips;
  std::map<std::string, const Data*, std::less<>> sources;
  std::map<std::string, AnimatorController, std::less<>> controllers;  // read when first asked for
};

}  // namespace morvane
