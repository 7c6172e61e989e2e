#pragma once

#include "race/racers/zombie_player.h"

namespace morvane {

/// Where a player who reads the lane boards would steer: for its own gate and for barrels, and round the
/// rest.
Vec2 SteerInRace(const ZombiePlayer& player);

}  // namespace morvane
