#pragma once

#include <array>

#include "platform/audio/audio_source.h"
#include "platform/physics/rigid_body.h"
#include "shared/wander.h"

namespace morvane {

/// The snowfall: two near and two middle layers, which sink and wrap back to the top.
class SnowControl : public Component {
 public:
  static constexpr float snowNearVel = 0.16f, snowMidVel = 0.09f;
  static constexpr float snowNearMaxPos = 20, snowNearMinPos = -20;

  explicit SnowControl(Object& object);

  void OnStep() override;

 private:
  static void DisplaceSnow(Object& layer, float velocity);

  std::array<Object*, 2> snowNear, snowMid;
};

/// A patch of snow that melts.
class GroundSnow : public Component {
 public:
  explicit GroundSnow(Object& object);
};

/// A whirlwind that blows to the right, freezes whoever it touches, and starts again at the end of its lane.
class TwisterControl : public Component {
 public:
  explicit TwisterControl(Object& object, Vec2 direction = wander::horizontalRight);

  void GenerateRandomMoveDirection() { MoveVector = direction; }
  void Move() { twisterRigidBody.AddForce(MoveVector * moveSpeed); }
  void ResetPosition() { object.SetPosition(startPosition); }

  void OnStep() override;
  void OnTriggerBegin(Object& other) override;

  Vec2 MoveVector;
  float moveSpeed = 72;

 private:
  const Vec2 direction, startPosition;
  RigidBody& twisterRigidBody;
  AudioSource& howl;
  Poll nextPatch{0.3s};
};

/// Blows to the left.
class TwisterControl1 : public TwisterControl {
 public:
  explicit TwisterControl1(Object& object) : TwisterControl(object, wander::horizontalLeft) {}
};

}  // namespace morvane
