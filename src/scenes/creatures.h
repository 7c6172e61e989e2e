#pragma once

#include "arena/sp_manager.h"
#include "shared/map/map.h"

namespace morvane {

/// Adds what the manager's map has of them.
void AddCreatures(Scene& scene, const Map& map, SPManager& manager);

}  // namespace morvane
