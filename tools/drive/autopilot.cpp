#include "drive/autopilot.h"

#include "drive/race_pilot.h"

namespace morvane {

AutopilotMove Autopilot(Scene& scene) {
  if (const auto* racer = scene.Find<ZombiePlayer>()) return {SteerInRace(*racer)};
  return {};
}

}  // namespace morvane
