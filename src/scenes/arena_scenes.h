#pragma once

#include <string_view>

#include "arena/map_flags.h"
#include "platform/core/scene.h"

namespace morvane {

struct Arena {
  /// As in the names of its music and its ambience; in lower case, of its map file.
  std::string_view place;
  MapFlags flags;
};

void BuildClassicMatch(Scene& scene, const Arena& arena);
void BuildDominationMatch(Scene& scene);

}  // namespace morvane
