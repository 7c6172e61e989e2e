#pragma once

#include "arena/map_hooks.h"
#include "platform/physics/collider.h"

namespace morvane {

/// Rolls across the island from either shore, and kills whomever it touches.
class CannonBallControl : public Component {
 public:
  /// `side` is 1 to drift right and -1 to drift left. Its kills go to `shooter`, if there is one.
  CannonBallControl(Object& object, float side, Gunner* shooter);

  /// How far a ball that starts at this height moves in each step.
  static constexpr Vec2 StepFrom(float height, float side) {
    constexpr float betweenLanes = -100, drift = 0.2f;
    if (height == betweenLanes) return {};
    return {side * drift, height < betweenLanes ? 1.0f : -1.0f};
  }

  void OnStep() override { object.MoveBy(step); }
  void OnTriggerBegin(Object& other) override;

 private:
  void ActiveCollider() { ballCollider.SetEnabled(true); }
  void ReadyKillAgain() { killBallOnlyOneTime = false; }

  Collider& ballCollider;
  Vec2 step;
  Gunner* shooter;
  bool killBallOnlyOneTime = false;
};

}  // namespace morvane
