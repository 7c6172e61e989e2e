#pragma once

#include "platform/drawing/follow_camera.h"
#include "shared/joystick_core.h"
#include "shared/zombie/zombie.h"

namespace morvane {

/// Moves the player's zombie by the joystick, and keeps the camera on it.
class SteeredMover : public Mover {
 public:
  explicit SteeredMover(Object& object);

  Vec2 PoolInput() const;
  void FollowPlayerCam() { followCamera.follow = object; }
  void MoveCamera() { followCamera.object.SetPosition(object.Position()); }

  void OnStep() override;

  /// Turns the steering round.
  bool poison = false;

 protected:
  /// Widens the view by `step`, or narrows it if that is negative. Returns false on reaching `limit`.
  bool ZoomTowards(float limit, float step);

  Zombie& zombieMain;
  FollowCamera& followCamera;

 private:
  const JoystickCore& joystick;
};

}  // namespace morvane
