#pragma once

#include "shared/zombie/zombie.h"

namespace morvane {

/// Turns a zombie the way it moves, with a burst of pushes in the half second after each turn: every frame
/// spent facing one way re-arms the push the other way, half a second later.
class Turning : public Component {
 public:
  Turning(Object& object, Zombie& zombie) : Component(object), zombie(zombie) {}

  void UpdateFacing();

  void OnCollisionStay(Object& other) override;
  void OnCollisionEnd(Object& other) override;

  /// Keeps it from flickering while it presses against an obstacle.
  bool stopFacing = false;

 private:
  void AddFlipForce(bool right);
  void ReadyFlipForceAgain(bool right) { Guard(right) = false; }
  bool& Guard(bool right) { return right ? flipForceRightOnlyOneTime : flipForceLeftOnlyOneTime; }

  Zombie& zombie;
  bool flipForceRightOnlyOneTime = true, flipForceLeftOnlyOneTime = true;
};

}  // namespace morvane
