#pragma once

#include "arena/map_hooks.h"
#include "platform/audio/audio_source.h"
#include "platform/drawing/sprite_renderer.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"

namespace morvane {

/// The body of a ball, which stands on its object's position. Zombies kick it by running into it.
class Kickable {
 public:
  /// How long a kick lasts.
  static constexpr Seconds run = 1s;

  Kickable(Object& object, Animator& animator, float radius);

  /// Takes over the velocity of what touches it, if that is a zombie.
  bool TakeKick(const Object& kicker);
  void UpdateVelBall();
  void ResetBallVel();
  void Stop();
  float Radius() const { return againstFeet.GetShape().Radius(); }
  void SetRadius(float radius);

 private:
  Animator& animator;
  RigidBody& body;
  Collider &againstFeet, &againstWalls, &reach;
  Vec2 ballVel;
};

/// The football. Only the player's kicks score.
class BallSP : public Football {
 public:
  static constexpr Vec2 ballResetPosition{-57, -103.7f};

  explicit BallSP(Object& object);

  void StopBall() { ball.Stop(); }
  void ResetBallPosition();
  void ReadyGoalsAgain() { goal1 = goal2 = goalOnlyOneTime = false; }

  void OnFrame() override;
  void OnTriggerBegin(Object& other) override;
  void OnTriggerEnd(Object& other) override;

 private:
  void Score(bool& goal);

  SpriteRenderer& ballImage;
  Kickable ball;
  AudioSource& goalSound;
  bool goalOnlyOneTime = false, resetBallOnlyOneTime = false;
};

/// The snowball, which grows with every kick until it is too big or hits something.
class SnowBallSP : public Component {
 public:
  explicit SnowBallSP(Object& object);

  void StopBall();
  void GrowSnowBall();
  void DestroySnowBall();
  void ResetSnowBall();

  void OnTriggerBegin(Object& other) override;
  void OnCollisionBegin(Object& other) override;

 private:
  SpriteRenderer &snowBall, &shadow;
  Animator& animator;
  Kickable ball;
  AudioSource& breakSound;
  const Vec2 startPos;
  bool destroyOnlyOneTime = false;
};

}  // namespace morvane
