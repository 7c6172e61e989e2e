#include "shared/zombie/turning.h"

namespace morvane {

void Turning::UpdateFacing() {
  if (stopFacing) return;
  zombie.UpdateFacing();
  AddFlipForce(!zombie.figure.Mirrored());
}

// The push goes by the sprite, so the forms that are drawn facing left never get one.
void Turning::AddFlipForce(bool right) {
  constexpr Vec2 flipForce{22, 0};
  const bool pushes = !Guard(right) && zombie.facingRight == right && zombie.mover->enabled;
  if (pushes) zombie.body.AddForce(right ? flipForce : -flipForce);
  Guard(right) = true;
  CallAfter(0.5s, &Turning::ReadyFlipForceAgain, !right);
}

void Turning::OnCollisionStay(Object& other) {
  if (other.tag == Tag::Obstacle) stopFacing = zombie.absVel.x <= 3 && zombie.absVel.y <= 3;
  if (other.tag == Tag::EndMap) object.MoveBy({0, 25});
}

void Turning::OnCollisionEnd(Object& other) {
  if (other.tag == Tag::Obstacle) stopFacing = false;
}

}  // namespace morvane
