/*
 * Turns the joystick's reading into movement in each step, then puts the camera on the zombie.
 * Poison reverses the reading, and a caught zombie no longer moves the camera.
 */
#include "shared/zombie/steered_mover.h"

namespace morvane {

SteeredMover::SteeredMover(Object& object)
    : Mover(object),
      zombieMain(object.Get<Zombie>()),
      followCamera(scene.Get<FollowCamera>("FollowCamera")),
      joystick(scene.Get<JoystickCore>("Joystick")) {
  dampsVertically = false;
  FollowPlayerCam();
}

Vec2 SteeredMover::PoolInput() const {
  // Vertical steering is weaker: a reading of 1 counts as 0.8.
  return Vec2{joystick.Horizontal(), joystick.Vertical() / 1.25f}.Clamped();
}

void SteeredMover::OnStep() {
  MoveVector = poison ? -PoolInput() : PoolInput();
  Move();
  if (!zombieMain.eated) MoveCamera();
}

bool SteeredMover::ZoomTowards(float limit, float step) {
  float& size = followCamera.orthographicSize;
  // Lands exactly on the limit, so that the comparison below can hold: 9.8 plus 0.5 towards 10
  // gives 10, and false.
  size = step > 0 ? std::min(size + step, limit) : std::max(size + step, limit);
  return size != limit;
}

}  // namespace morvane
