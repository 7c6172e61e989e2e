#pragma once

#include "platform/core/component.h"

class b2Body;

namespace morvane {

/// Moves a root object by forces, without gravity, friction or rotation. Add it before the colliders.
class RigidBody : public Component {
 public:
  /// A body without mass stands still unless its object is moved.
  RigidBody(Object& object, float mass, float drag = 0);
  ~RigidBody() override;

  /// Acts during the next step.
  void AddForce(Vec2 force);
  Vec2 Velocity() const;
  void SetVelocity(Vec2 velocity);
  float Mass() const;
  void SetMass(float mass);
  void SetDrag(float drag);
  /// Stops it until something pushes it.
  void Sleep();

 private:
  friend class Collider;
  friend class Object;
  friend class Physics;
  void Teleport(Vec2 to);

  b2Body* body;
};

}  // namespace morvane
