#pragma once

#include "shared/zombie/zombie.h"

namespace morvane {

using PlayerControllerAI = Mover;

/// A computer racer's brain: it picks headings at random, and a new one at each bump. Near the corridors the
/// steering tables overrule it.
class ManagerAI : public Component {
 public:
  ManagerAI(Object& object, const Zombie& zombieMain) : Component(object), zombieMain(zombieMain) {}

  /// Any way at all, for two seconds.
  void GenerateRandomMoveDirection();
  /// Some way forwards.
  void StartMovementRandom();
  void StartMovement() { CallAfter(9.5s, &ManagerAI::RaceStartMovement); }
  void RaceStartMovement();

  void OnStart() override;
  void OnFrame() override;
  void OnCollisionBegin(Object& other) override;
  void OnCollisionStay(Object& other) override;

 private:
  void Head(Vec2 heading) { object.Get<PlayerControllerAI>().MoveVector = moveAIVector = heading; }

  const Zombie& zombieMain;
  Vec2 moveAIVector;
  Poll tick{0.25s};
  Color zombieColor = colors::clear;
};

}  // namespace morvane
