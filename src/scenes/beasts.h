#pragma once

#include "arena/sp_manager.h"
#include "shared/map/map.h"

namespace morvane {

/// The creatures that bite: adds the map's sharks, or gives the manager its dino or shamans to create.
void AddBeasts(Scene& scene, const Map& map, SPManager& manager);

}  // namespace morvane
