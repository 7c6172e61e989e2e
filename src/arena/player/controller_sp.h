#pragma once

#include "shared/zombie/steered_mover.h"

namespace morvane {

/// The player's mover in an arena. It owns the zoom: a size for each level, and a wide view for cannons and
/// traps.
class ControllerSP : public SteeredMover {
 public:
  using SteeredMover::SteeredMover;

  void ControlZoomCam();
  /// Glides out to the level's size, or cuts in to it.
  void CameraZoomManager();
  /// Shows the player who has eaten them.
  void ChangeCameraView(Zombie& rival);
  /// Widens the view for five seconds.
  void ChangeCameraShot();
  void ChangeCameraSpikes() { ChangeCameraShot(); }
  void RestoreCameraShot();

  void OnStep() override;

 private:
  float zoomMax = 16;
  bool cameraIncrement = false, cameraIncrementShot = false, cameraDecrement = false;
  /// The wide view is on, and the level's zoom waits for it.
  bool waitIncrement = false;
};

}  // namespace morvane
