/*
 * Picks the pilot by the player found in the scene, arena before race; a dead arena player gets
 * respawn buttons and centred axes.
 */
#include "drive/autopilot.h"

#include "drive/arena_pilot.h"
#include "drive/race_pilot.h"

namespace morvane {

AutopilotMove Autopilot(Scene& scene) {
  if (const auto* player = scene.Find<ArenaPlayer>()) {
    if (player->death) return {.buttons = {"RespawnButtonContinue", "RespawnButton"}};
    return {SteerInArena(*player)};
  }
  if (const auto* racer = scene.Find<ZombiePlayer>()) return {SteerInRace(*racer)};
  return {};
}

}  // namespace morvane
