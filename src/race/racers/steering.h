#pragma once

#include <optional>

#include "race/lanes.h"

// How computer racers find their lanes. Where no rule applies, a racer keeps the heading that it has.

namespace morvane {

/// For the corridor of that index, whose lanes are dealt by that row of `colourOrders`.
std::optional<Vec2> CorridorControl(int corridor, int row, Team team, Vec2 position);

/// Gathers everyone in the middle of the last stretch.
std::optional<Vec2> FinalCorridorControl(Vec2 position);

}  // namespace morvane
