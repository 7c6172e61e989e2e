#pragma once

#include "arena/player/arena_player.h"

namespace morvane {

/// Where a player who knows only what the screen shows would steer: at prey and barrels, away from danger.
Vec2 SteerInArena(const ArenaPlayer& player);

}  // namespace morvane
