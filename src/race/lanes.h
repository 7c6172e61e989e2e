#pragma once

#include <algorithm>
#include <array>

#include "shared/teams.h"

namespace morvane {

enum class Lane { Top, Middle, Bottom };
inline constexpr std::array allLanes{Lane::Top, Lane::Middle, Lane::Bottom};
inline constexpr int corridorCount = 5;

/// A stretch of x or y, without its ends.
struct Band {
  float from, to;

  constexpr bool Contains(float value) const { return from < value && value < to; }
  constexpr float Centre() const { return (from + to) / 2; }
  constexpr float Size() const { return to - from; }
};

/// The heights of a racer's position at which it is in the lane.
constexpr Band BandOf(Lane lane) {
  constexpr std::array<Band, 3> bands{{{-135, -117}, {-177, -135}, {-210, -177}}};
  return bands[static_cast<std::size_t>(lane)];
}
inline constexpr Band allBands{BandOf(Lane::Bottom).from, BandOf(Lane::Top).to};

/// The six ways of dealing the colours to the lanes, from the top. The start and each corridor draw a row.
inline constexpr std::array<std::array<Team, 3>, 6> colourOrders{{
    {Team::Red, Team::Cyan, Team::Green},
    {Team::Cyan, Team::Red, Team::Green},
    {Team::Green, Team::Cyan, Team::Red},
    {Team::Cyan, Team::Green, Team::Red},
    {Team::Green, Team::Red, Team::Cyan},
    {Team::Red, Team::Green, Team::Cyan},
}};

constexpr Team TeamIn(Lane lane, int row) { return colourOrders.at(row)[static_cast<std::size_t>(lane)]; }

constexpr Lane LaneOf(Team team, int row) {
  return *std::ranges::find(allLanes, team, [row](Lane lane) { return TeamIn(lane, row); });
}

}  // namespace morvane
