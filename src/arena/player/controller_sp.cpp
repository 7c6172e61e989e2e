/*
 * Steers the camera size alongside the inherited movement. Public calls only set a target and
 * flags, and OnStep moves the size towards it, except in ChangeCameraView, which cuts straight to
 * the rival. While waitIncrement is set, the wide shot has priority over the level's slow glide.
 */
#include "arena/player/controller_sp.h"

#include "arena/form_names.h"

namespace morvane {
namespace {

// Indexed by level - 1, so a level must lie between 1 and topLevel. Sizes do not always grow:
// level 5 has 23, level 6 has 21.5.
constexpr std::array<float, topLevel> zoomOfLevel{16, 16.5f, 17.5f, 18.5f, 23, 21.5f, 23,
                                                  25, 26,    27,    28,    29, 29.5f};
constexpr float zoomMaxShot = 92.5f;

}  // namespace

void ControllerSP::ControlZoomCam() { zoomMax = zoomOfLevel[zombieMain.zombieLevel - 1]; }

void ControllerSP::CameraZoomManager() {
  if (waitIncrement) return;
  cameraIncrement = true;
  ControlZoomCam();
}

void ControllerSP::ChangeCameraView(Zombie& rival) {
  followCamera.follow = rival.object;
  followCamera.orthographicSize = zoomOfLevel[rival.zombieLevel - 1];
}

void ControllerSP::ChangeCameraShot() {
  waitIncrement = cameraIncrementShot = true;
  zoomMax = zoomMaxShot;
  CallAfter(5s, &ControllerSP::RestoreCameraShot);
}

void ControllerSP::RestoreCameraShot() {
  cameraIncrementShot = false;
  // Looks the level up afresh, so one gained during the wide shot counts. The level glide stays
  // blocked until the way back is finished in OnStep.
  ControlZoomCam();
  cameraDecrement = true;
}

void ControllerSP::OnStep() {
  SteeredMover::OnStep();
  if (cameraIncrement && !waitIncrement) cameraIncrement = ZoomTowards(zoomMax, 0.05f);
  if (cameraIncrementShot) cameraIncrementShot = ZoomTowards(zoomMax, 0.75f);
  if (cameraDecrement && !ZoomTowards(zoomMax, -0.9f)) cameraDecrement = waitIncrement = false;
}

}  // namespace morvane
