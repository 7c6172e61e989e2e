/*
 * Zooms the camera a step at a time while a flag is set; each flag takes the result of
 * ZoomTowards, which decides whether that zoom goes on.
 */
#include "race/racers/player_controller.h"

namespace morvane {

void PlayerController::ChangeCameraStart() {
  cameraIncrementStart = true;
  zoomMax = zoomMaxStart;
  CallAfter(5s, &PlayerController::RestoreCameraStart);
}

void PlayerController::RestoreCameraStart() {
  // Stops the widening even if it is unfinished, so that it does not pull against the narrowing.
  cameraIncrementStart = false;
  zoomMax = zoomMax1;
  cameraDecrementStart = true;
}

void PlayerController::OnStep() {
  constexpr float zoomStep = 0.1f;
  SteeredMover::OnStep();
  if (cameraIncrement) cameraIncrement = ZoomTowards(zoomMax, zoomStep);
  if (cameraIncrementStart) cameraIncrementStart = ZoomTowards(zoomMaxStart, zoomStep);
  if (cameraDecrementStart) cameraDecrementStart = ZoomTowards(zoomMax, -zoomStep);
}

}  // namespace morvane
