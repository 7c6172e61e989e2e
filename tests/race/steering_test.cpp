#include "race/racers/steering.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace morvane
