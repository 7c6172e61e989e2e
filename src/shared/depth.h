#pragma once

#include <cmath>

namespace morvane {

/// What stands lower on the screen is drawn in front. A height exactly halfway rounds to the even neighbour.
inline int DepthOrder(float groundY, int offset = -54) {
  return offset - static_cast<int>(std::nearbyint(groundY));
}

/// Sorting orders of what lies under or flies over everything that stands.
namespace orders {
inline constexpr int ground = -1000;
inline constexpr int stains = -900;
inline constexpr int shadows = -800;
inline constexpr int sky = 1000;
}  // namespace orders

}  // namespace morvane
