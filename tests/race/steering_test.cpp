#include "race/racers/steering.h"

#include <gtest/gtest.h>

#include <vector>

#include "race/racers/headings.h"

namespace morvane {
namespace {

using namespace headings;

TEST(Steering, ExitOverrulesCentringWhichOverrulesApproach) {
  struct Case {
    int corridor, row;
    Team team;
    Vec2 position;
    std::optional<Vec2> heading;
  };
  for (const auto& [corridor, row, team, position, heading] : std::initializer_list<Case>{
           {2, 3, Team::Red, {800, -150}, rightDown2},
           {2, 3, Team::Red, {800, -190}, horizontalRight},
           {2, 0, Team::Cyan, {800, -140}, botCorridor},
           {0, 0, Team::Cyan, {323, -160}, topCorridor},
           {0, 0, Team::Cyan, {330, -160}, horizontalRight},
           {0, 0, Team::Cyan, {315, -160}, std::nullopt},
           {0, 0, Team::Cyan, {401, -160}, std::nullopt},
           {1, 2, Team::Green, {640, -190}, horizontalLeft},
           {1, 0, Team::Red, {640, -190}, topCorridor},
           {1, 0, Team::Red, {650, -190}, horizontalLeft},
       }) {
    EXPECT_EQ(CorridorControl(corridor, row, team, position), heading) << position.x << ", " << position.y;
  }
}

TEST(Steering, EachCorridorOpensAndClosesItsWindowsWhereItShould) {
  struct Windows {
    Band approach, centring;
    float middleExit;
    /// For red, cyan and green.
    std::array<float, 3> topExit;
    float end;
  };
  constexpr std::array<Windows, corridorCount> corridors{{
      {{260, 315}, {321, 345}, 326, {326, 326, 326}, 400},
      {{505, 620}, {623, 648}, 649, {649, 630, 630}, 700},
      {{750, 910}, {750, 910}, 949, {930, 930, 930}, 1010},
      {{1050, 1210}, {1050, 1210}, 1249, {1230, 1230, 1230}, 1310},
      {{1400, 1510}, {1400, 1510}, 1543, {1540, 1540, 1544}, 1720},
  }};
  // Rows that put red, cyan and green on top; red's is not row 0, whose red has a centring rule.
  constexpr std::array<int, 3> onTop{5, 1, 2};
  struct Probe {
    Team team;
    int row;
    Vec2 position;
    std::optional<Vec2> heading;
  };
  for (int corridor = 0; corridor < corridorCount; ++corridor) {
    const auto& [approach, centring, middleExit, topExit, end] = corridors[corridor];
    std::vector<Probe> probes{
        // Green has the top lane, and climbs to it from the middle one.
        {Team::Green, 2, {approach.from, -150}, std::nullopt},
        {Team::Green, 2, {approach.from + 0.5f, -150}, topRight2},
        {Team::Green, 2, {approach.to - 0.5f, -150}, topRight2},
        {Team::Green, 2, {approach.to, -150}, std::nullopt},
        // Cyan has the middle lane, and drops from high in it, where no exit rule looks.
        {Team::Cyan, 0, {centring.from, -140}, std::nullopt},
        {Team::Cyan, 0, {centring.from + 0.5f, -140}, botCorridor},
        {Team::Cyan, 0, {centring.to - 0.5f, -140}, botCorridor},
        {Team::Cyan, 0, {centring.to, -140}, std::nullopt},
        // Its exit: on the line that splits the middle lane, which the centring rules leave alone, and at
        // the edges of the exit's band.
        {Team::Cyan, 0, {middleExit, -155}, std::nullopt},
        {Team::Cyan, 0, {middleExit + 0.5f, -155}, horizontalRight},
        {Team::Cyan, 0, {end, -155}, horizontalRight},
        {Team::Cyan, 0, {end + 0.5f, -155}, std::nullopt},
        {Team::Cyan, 0, {end, -149.5f}, horizontalRight},
        {Team::Cyan, 0, {end, -149}, std::nullopt},
        {Team::Cyan, 0, {end, -176.5f}, horizontalRight},
        {Team::Cyan, 0, {end, -177}, std::nullopt},
    };
    // Down at the bottom lane's height, past its own gate, a racer of the top lane backs out.
    for (const Team team : allTeams) {
      const auto colour = static_cast<std::size_t>(team);
      const float exit = topExit[colour];
      const int row = onTop[colour];
      probes.insert(probes.end(), {{team, row, {exit, -190}, std::nullopt},
                                   {team, row, {exit + 0.5f, -190}, horizontalLeft},
                                   {team, row, {end, -177.5f}, horizontalLeft},
                                   {team, row, {end, -250}, horizontalLeft},
                                   {team, row, {end, -177}, std::nullopt},
                                   {team, row, {end + 0.5f, -190}, std::nullopt}});
    }
    for (const auto& [team, row, position, heading] : probes) {
      EXPECT_EQ(CorridorControl(corridor, row, team, position), heading)
          << "corridor " << corridor + 1 << ", " << Traits(team).name << " at " << position.x << ", "
          << position.y;
    }
  }
}

TEST(Steering, TheApproachTurnsEveryRacerTowardsItsOwnLane) {
  // By the band that the racer is in, and then the lane that is its own: top, middle, bottom.
  constexpr std::array<std::array<Vec2, 3>, 3> approach{{
      {horizontalRight, rightDown2, rightDown2},
      {topRight2, horizontalRight, rightDown2},
      {topRight2, topRight2, horizontalRight},
  }};
  constexpr std::array<float, 3> inBand{-126, -156, -193};
  // Inside the approach windows of the first two corridors, and short of their other windows.
  for (const auto& [corridor, x] : {std::pair{0, 290.0f}, {1, 560.0f}}) {
    for (int row = 0; row < std::ssize(colourOrders); ++row) {
      for (const Lane lane : allLanes) {
        const auto own = static_cast<std::size_t>(lane);
        const Team team = TeamIn(lane, row);
        for (std::size_t band = 0; band < 3; ++band) {
          EXPECT_EQ(CorridorControl(corridor, row, team, {x, inBand[band]}), approach[band][own])
              << "row " << row << ", " << Traits(team).name << " at " << x << ", " << inBand[band];
        }
        for (const float edge : {-117.0f, -135.0f, -177.0f, -210.0f})
          EXPECT_EQ(CorridorControl(corridor, row, team, {x, edge}), std::nullopt) << edge;
      }
    }
  }
}

// The brain's named ways, as the steering and the picks use them.
TEST(Steering, HeadsTheWaysOfTheBrainsTable) {
  for (const auto& [heading, expected] : std::initializer_list<std::pair<Vec2, Vec2>>{
           {horizontalRight, {1, 0}},
           {horizontalLeft, {-0.95f, 0}},
           {verticalTopPos, {1, 0.65f}},
           {verticalTopPos2, {1, 0.55f}},
           {verticalDownPos, {1, -0.65f}},
           {verticalDownPos2, {1, -0.55f}},
           {verticalDownPos3, {0.7f, -0.7f}},
           {verticalDownNeg, {-0.2f, -0.65f}},
           {topRight1, {1, 0.2f}},
           {rightDown1, {1, -0.2f}},
           {topRight2, {0.5f, 0.9f}},
           {rightDown2, {1, -0.9f}},
           {topCorridor, {0.75f, 0.8f}},
           {botCorridor, {0.75f, -0.6f}},
           {stop, {0, 0}},
       }) {
    EXPECT_EQ(heading, expected) << expected.x << ", " << expected.y;
  }
}

TEST(Steering, TheLastStretchGathersEveryoneJustBelowTheMiddle) {
  for (const auto& [y, heading] : std::initializer_list<std::pair<float, std::optional<Vec2>>>{
           {-220, std::nullopt},
           {-219.5f, topRight2},
           {-160.5f, topRight2},
           {-160, horizontalRight},
           {-155.5f, horizontalRight},
           {-155, std::nullopt},
           {-152.5f, std::nullopt},
           {-150, std::nullopt},
           {-149.5f, rightDown2},
           {-117.5f, rightDown2},
           {-117, std::nullopt},
       }) {
    // It has no end.
    for (const float x : {1627.0f, 1760.0f})
      EXPECT_EQ(FinalCorridorControl({x, y}), heading) << x << ", " << y;
    EXPECT_EQ(FinalCorridorControl({1626.5f, y}), std::nullopt) << y;
  }
}

}  // namespace
}  // namespace morvane
