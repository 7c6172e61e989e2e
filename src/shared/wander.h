#pragma once

#include <array>

#include "platform/core/object.h"
#include "platform/physics/rigid_body.h"

namespace morvane {

/// The directions in which rivals and creatures roam.
namespace wander {
inline constexpr Vec2 horizontalRight{0.95f, 0}, horizontalLeft{-0.95f, 0};
inline constexpr Vec2 verticalTopPos{0.2f, 0.65f}, verticalTopNeg{-0.2f, 0.65f};
inline constexpr Vec2 verticalDownPos{0.2f, -0.65f}, verticalDownNeg{-0.2f, -0.65f};
inline constexpr Vec2 topRight1{0.8f, 0.6f}, rightDown1{0.8f, -0.6f}, botLeft1{-0.8f, -0.6f},
    leftTop1{-0.8f, 0.6f};

inline constexpr std::array table{verticalTopPos, horizontalRight, verticalDownNeg, horizontalLeft,
                                  topRight1,      rightDown1,      botLeft1,        leftTop1,
                                  verticalTopNeg, verticalDownPos};
}  // namespace wander

/// Pushes its object's body along MoveVector in every step.
class Mover : public Component {
 public:
  explicit Mover(Object& object) : Component(object), body(object.Get<RigidBody>()) {}

  void OnStep() override { Move(); }
  void Move() {
    body.AddForce(MoveVector * moveSpeed);
    if (dampsVertically) body.SetVelocity(body.Velocity() / Vec2{1, 1.032f});
  }

  Vec2 MoveVector;
  float moveSpeed = 0;
  /// The ground is seen at a slant, so walking up it should look slower.
  bool dampsVertically = true;

 protected:
  RigidBody& body;
};

}  // namespace morvane
