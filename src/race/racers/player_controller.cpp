#include "race/racers/player_controller.h"

namespace morvane {

void PlayerController::ChangeCameraStart() {
  cameraIncrementStart = true;
  CallAfter(5s, &PlayerController::RestoreCameraStart);
}

void PlayerController::RestoreCameraStart() {
  cameraIncrementStart = false;
  cameraDecrementStart = true;
}

void PlayerController::OnStep() {
  constexpr float zoomStep = 0.1f;
  SteeredMover::OnStep();
  if (cameraIncrementStart) cameraIncrementStart = ZoomTowards(zoomMaxStart, zoomStep);
  if (cameraDecrementStart) cameraDecrementStart = ZoomTowards(zoomMax1, -zoomStep);
}

}  // namespace morvane
