#pragma once

#include "platform/audio/audio_source.h"
#include "shared/bird.h"

namespace morvane {

using SeagullController = Mover;
using RatController = Mover;
using SnowManController = Mover;

/// Stands, walks, flies a stretch and lands, over and over. In the air nobody can reach it.
class Seagull : public Bird {
 public:
  explicit Seagull(Object& object);

  void ActiveSeagullIdle();
  void ActiveSeagullWalk();
  void ActiveFlyHover();
  void ActiveFly();
  void ActiveFlyEnd();
  void ActiveFlyHoverGround();
  void SeagullDie() override;
  void SeagullRespawn();
  void PositionToInt() override;

  void OnFrame() override;

  /// Rising, out of the depth order, and sinking.
  bool hover = false, flying = false, flyEnd = false;

 private:
  void TouchDown();

  AudioSource& cry;
};

/// A critter that stands for a moment, and then runs until a zombie catches it.
class RunningCritter : public WanderingCreature {
 protected:
  RunningCritter(Object& object, const Build& build, float walkSpeed);

  void Stand();
  void Run();
  void Fall();
  void ComeBack();

  static constexpr Seconds idleTime = 1.3s, respawnTime = 25s;

 private:
  const float walkSpeed;
};

class Rat : public RunningCritter {
 public:
  explicit Rat(Object& object);

  void ActiveRatStart();
  void ActiveRatIdle();
  void ActiveRatWalk() { Run(); }
  void RatDie();
  void ActiveDie() { SetShown(false); }
  void RatRespawn();

 private:
  void OnZombieTouch(Object& zombie) override;

  AudioSource& squeak;
};

/// Until it grows up, and once it has been eaten, it is a heap of snow.
class SnowMan : public RunningCritter {
 public:
  explicit SnowMan(Object& object);

  void ActiveSnowManStart();
  void ActiveSnowManIdle();
  void ActiveSnowManWalk() { Run(); }
  void SnowManDie();
  void SnowManRespawn();

 private:
  void OnZombieTouch(Object& zombie) override;
};

}  // namespace morvane
