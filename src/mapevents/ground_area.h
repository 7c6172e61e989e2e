#pragma once

#include "shared/map/map.h"

namespace morvane {

/// The trigger for a patch of ground of that size. It leaves out the near side, since a zombie's body reaches
/// well above its feet and would otherwise touch the patch before it steps on it.
constexpr Shape GroundArea(Vec2 size) {
  constexpr float thinnest = 1.5f;
  const float depth = std::max(size.y - solidLift - 1, thinnest);
  return Shape::Box({size.x, depth}, {0, (size.y - depth) / 2});
}

}  // namespace morvane
