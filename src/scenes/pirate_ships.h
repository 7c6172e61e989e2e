#pragma once

#include "arena/sp_manager.h"
#include "shared/map/map.h"

namespace morvane {

/// Adds the four ships with their piers and icons, and "PiratesEvent" to run them.
void AddPirateShips(Scene& scene, const Map& map, const SPManager& manager);

}  // namespace morvane
