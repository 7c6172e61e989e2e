#pragma once

#include <string_view>

#include "arena/map_flags.h"
#include "platform/core/object.h"

namespace morvane {

/// Lays out the menu before a match: the face-off, the controls that follow it, and the tutorial.
void AddVersusMenu(Object& canvas, const MapFlags& map, std::string_view place);

}  // namespace morvane
