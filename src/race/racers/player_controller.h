#pragma once

#include "shared/virtual_joystick.h"
#include "shared/zombie/steered_mover.h"

namespace morvane {

class Joystick : public VirtualJoystick {
 public:
  explicit Joystick(Object& object) : VirtualJoystick(object, 1s) {}
};

/// The player racer's mover. Before the start it draws the camera back to show the field, and closes in
/// again.
class PlayerController : public SteeredMover {
 public:
  static constexpr float zoomMax1 = 20, zoomMaxStart = 75;

  using SteeredMover::SteeredMover;

  void ChangeCameraStart();
  void RestoreCameraStart();

  void OnStart() override { ChangeCameraStart(); }
  void OnStep() override;

  /// Draws the camera back until it shows `zoomMax`.
  bool cameraIncrement = false;
  float zoomMax = zoomMax1;

 private:
  bool cameraIncrementStart = false, cameraDecrementStart = false;
};

}  // namespace morvane
