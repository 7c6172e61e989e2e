#pragma once

#include "arena/map_flags.h"
#include "platform/core/scene.h"

namespace morvane {

/// Adds the map's seagulls, snowmen, rats or Compi. They find their own spots.
void AddCritters(Scene& scene, const MapFlags& flags);

}  // namespace morvane
