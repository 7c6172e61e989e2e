/*
 * Turns a racer's position, team and lane order into a heading, or into nothing when no rule fits.
 * Each corridor has stretches of x for approach, centring and exit; CorridorControl tries them
 * from the last to the first and takes the first answer. The functions keep no state, so they can
 * be asked again at every poll.
 */
#include "race/racers/steering.h"

#include <ranges>

#include "race/corridor_collider.h"
#include "race/racers/headings.h"

namespace morvane {
namespace {

using namespace headings;

/// The stretches of x in which a corridor's rules apply.
struct Windows {
  Band approach, centring;
  /// The exit rules run from these up to and including `end`. That of the top lane goes by team.
  float middleExit;
  // Indexed by the value of Team, so the order of its enumerators matters.
  std::array<float, 3> topExit;
  float end;
};

constexpr std::array<Windows, corridorCount> corridorWindows{{
    {{260, 315}, {321, 345}, 326, {326, 326, 326}, 400},
    {{505, 620}, {623, 648}, 649, {649, 630, 630}, 700},
    {{750, 910}, {750, 910}, 949, {930, 930, 930}, 1010},
    {{1050, 1210}, {1050, 1210}, 1249, {1230, 1230, 1230}, 1310},
    {{1400, 1510}, {1400, 1510}, 1543, {1540, 1540, 1544}, 1720},
}};

constexpr float midLine = -155;

/// A gate stands past the stretch in which the rules lead a racer to its lane, and within the one that they
/// watch.
constexpr bool LedToItsLaneBeforeItsGate(int corridor) {
  const Windows& windows = corridorWindows.at(corridor);
  return windows.approach.to < GateXOf(corridor) && GateXOf(corridor) <= windows.end;
}
static_assert(std::ranges::all_of(std::views::iota(0, corridorCount), LedToItsLaneBeforeItsGate));

std::optional<Vec2> Approach(Lane own, float y) {
  for (const Lane lane : allLanes) {
    // A racer in the top lane whose own is the bottom one gets rightDown2, which relies on Lane
    // running from top to bottom.
    if (BandOf(lane).Contains(y)) return lane == own ? horizontalRight : lane < own ? rightDown2 : topRight2;
  }
  return std::nullopt;
}

std::optional<Vec2> Centring(Lane own, int row, float y) {
  // At y -150 the racer is led down and at -160 up; exactly on the line no centring applies, and
  // the approach rule may answer.
  if (own == Lane::Middle && allBands.Contains(y) && y != midLine)
    return y > midLine ? botCorridor : topCorridor;
  const bool belowTop = BandOf(Lane::Middle).Contains(y) || BandOf(Lane::Bottom).Contains(y);
  if (own == Lane::Top && row == 0 && belowTop) return topCorridor;
  return std::nullopt;
}

std::optional<Vec2> Exit(const Windows& windows, Lane own, Team team, Vec2 position) {
  const auto [x, y] = position;
  if (x > windows.end) return std::nullopt;
  if (own == Lane::Middle && x > windows.middleExit && Band{-177, -149}.Contains(y)) return horizontalRight;
  const bool pastTopExit = x > windows.topExit[static_cast<std::size_t>(team)];
  // A top-lane racer that is too low past its exit is sent back: in corridor 0 at x 330 it heads
  // left until 326, where this rule lets go.
  if (own == Lane::Top && pastTopExit && y < BandOf(Lane::Bottom).to) return horizontalLeft;
  return std::nullopt;
}

}  // namespace

std::optional<Vec2> CorridorControl(int corridor, int row, Team team, Vec2 position) {
  const Windows& windows = corridorWindows[corridor];
  const Lane own = LaneOf(team, row);
  // Tried first because its stretch can overlap centring, as in corridor 0 between x 326 and 345.
  auto heading = Exit(windows, own, team, position);
  if (!heading && windows.centring.Contains(position.x)) heading = Centring(own, row, position.y);
  if (!heading && windows.approach.Contains(position.x)) heading = Approach(own, position.y);
  return heading;
}

std::optional<Vec2> FinalCorridorControl(Vec2 position) {
  if (position.x < 1627) return std::nullopt;
  // The bands overlap, so their order decides: y -165 climbs here instead of going straight. At
  // -152 no band fits and the heading stays.
  if (Band{-220, -160}.Contains(position.y)) return topRight2;
  if (Band{-150, -117}.Contains(position.y)) return rightDown2;
  if (Band{-170, midLine}.Contains(position.y)) return horizontalRight;
  return std::nullopt;
}

}  // namespace morvane
