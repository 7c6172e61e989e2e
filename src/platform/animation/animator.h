#pragma once

#include <string>
#include <vector>

#include "platform/animation/animations.h"
#include "platform/core/component.h"

namespace morvane {

/// Plays a controller on its object's sprite or image, which it finds when drawn. In the interface, the
/// clip's root motion moves the object's children too. While disabled it holds its pose.
class Animator : public Component {
 public:
  Animator(Object& object, std::string_view controllerName);

  /// Starts the new controller from its first state, and keeps the parameters.
  void SetController(std::string_view name);
  /// Goes back to the first state and clears the parameters.
  void Rebind();
  /// Stays set until a transition takes it.
  void SetTrigger(std::string_view name) { Set(name, 1, true); }
  void SetBool(std::string_view name, bool value) { Set(name, value ? 1 : 0, false); }
  void SetFloat(std::string_view name, float value) { Set(name, value, false); }
  /// Jumps ahead without events, to put copies of a loop out of step.
  void Skip(Seconds time);

  const std::string& StateName() const { return state->name; }
  const Pose& CurrentPose() const { return pose; }
  /// The sprite of the current state or else of the controller; null if neither has one.
  const Sprite* CurrentSprite() const { return state->sprite ? state->sprite : controller->sprite; }

  void OnFrame() override;

 private:
  using Transition = AnimatorController::Transition;
  struct Parameter {
    std::string name;
    float value;
    bool trigger;
  };

  void Set(std::string_view name, float value, bool trigger);
  Parameter* Find(std::string_view name);
  void Enter(const AnimatorController::State& next, float blend);
  void React();
  bool Take(const Transition& transition);
  void Advance(float time);

  Pose pose;
  float pace = 1, blendTime = 0;
  bool clipOver = false, mayReact = true;
  const AnimatorController* controller = nullptr;
  const AnimatorController::State* state = nullptr;
  std::vector<Parameter> parameters;
};

}  // namespace morvane
