#include <gtest/gtest.h>

#include "frontend/scene_index.h"
#include "race/race_manager.h"
#include "race/racers/zombie_player_ai.h"
#include "support.h"

namespace morvane {
namespace {

// The ways that the steering sends a computer racer, as they push.
constexpr Vec2 straight{1, 0}, backOut{-0.95f, 0}, steepUp{0.5f, 0.9f}, steepDown{1, -0.9f};
constexpr Vec2 intoLaneUp{0.75f, 0.8f}, intoLaneDown{0.75f, -0.6f};
/// What a racer heads where no rule writes: what it had. In no table of the brain.
constexpr Vec2 kept{9, 9};

struct RaceScene : Driver {
  RaceScene() : Driver({.seed = 1}) { Load(sceneIndex::race); }
};

/// One computer racer on the course before Play, held still, with its solid circle off so that no wall turns
/// it: whatever its heading becomes, the steering wrote at its poll.
struct Pit : RaceScene {
  Pit() {
    // Past the start heading that its brain gives it.
    Wait(9.6s);
    racer.SetMoving(false);
    for (Collider* collider : racer.object.All<Collider>()) {
      if (collider->Kind() == kinds::walker) collider->SetEnabled(false);
    }
  }

  /// The heading that the racer takes there, of that team, with every corridor dealt by that row.
  Vec2 HeadingAt(Team team, int row, Vec2 spot) {
    CurrentScene().Get<RaceManager>("RaceManager").course.randomCorridor.fill(row);
    racer.ChangeColorTo(team);
    racer.object.SetPosition(spot);
    racer.body.SetVelocity({});
    racer.mover->MoveVector = kept;
    Wait(0.13s);
    return racer.mover->MoveVector;
  }

  ZombiePlayerAI& racer = ZombiePlayerAI::Create(CurrentScene());
};

std::string Where(Team team, int row, Vec2 spot) {
  return std::string(Traits(team).name) + " of row " + std::to_string(row) + " at " + std::to_string(spot.x) +
         ", " + std::to_string(spot.y);
}

TEST(Steering, ExitOverrulesCentringWhichOverrulesApproach) {
  Pit pit;
  struct Case {
    Team team;
    int row;
    Vec2 spot, heading;
  };
  for (const auto& [team, row, spot, heading] : std::initializer_list<Case>{
           // Red below in the third corridor: down to its lane from above, straight on in it.
           {Team::Red, 3, {800, -125}, steepDown},
           {Team::Red, 3, {800, -150}, steepDown},
           {Team::Red, 3, {800, -190}, straight},
           // Cyan in the middle: its approach, its centring, and its exit over the centring.
           {Team::Cyan, 0, {290, -160}, straight},
           {Team::Cyan, 0, {323, -160}, intoLaneUp},
           {Team::Cyan, 0, {323, -150}, intoLaneDown},
           {Team::Cyan, 0, {330, -160}, straight},
           {Team::Cyan, 0, {800, -140}, intoLaneDown},
           // Between the windows, and past the first corridor, nothing.
           {Team::Cyan, 0, {315, -160}, kept},
           {Team::Cyan, 0, {318, -160}, kept},
           {Team::Cyan, 0, {920, -160}, kept},
           {Team::Cyan, 0, {401, -160}, kept},
           // On top in the second corridor, down at the bottom lane past its gate: it backs out. The middle
           // lane's racer there is still being centred.
           {Team::Green, 2, {640, -190}, backOut},
           {Team::Cyan, 2, {640, -190}, intoLaneUp},
           // Red on top of row 0 is drawn up to its lane until its own, later exit.
           {Team::Red, 0, {640, -190}, intoLaneUp},
           {Team::Red, 0, {650, -190}, backOut},
           // The last stretch overrules the last corridor's exit.
           {Team::Cyan, 0, {1700, -165}, steepUp},
       }) {
    EXPECT_EQ(pit.HeadingAt(team, row, spot), heading) << Where(team, row, spot);
  }
}

TEST(Steering, EachCorridorOpensAndClosesItsWindowsWhereItShould) {
  Pit pit;
  // Over x from `from` to `to`, neither included, a racer at that height heads that way; at each end it
  // keeps its heading. An exit runs to the end of its corridor, that end included.
  struct Stretch {
    Team team;
    int row;
    float y, from, to;
    Vec2 heading;
  };
  // Green, on top in row 2, climbs to its lane from the middle one; cyan, in the middle in row 0, drops to
  // the middle of its lane from high in it, and leaves the corridor on the line that splits it, which the
  // centring leaves alone; each team on top (red in row 5, cyan in 1, green in 2), far below past its own
  // gate, backs out.
  const std::initializer_list<Stretch> stretches{
      {Team::Green, 2, -150, 260, 315, steepUp},      {Team::Cyan, 0, -140, 321, 345, intoLaneDown},
      {Team::Cyan, 0, -155, 326, 400.5f, straight},   {Team::Red, 5, -250, 326, 400.5f, backOut},
      {Team::Cyan, 1, -250, 326, 400.5f, backOut},    {Team::Green, 2, -250, 326, 400.5f, backOut},

      {Team::Green, 2, -150, 505, 620, steepUp},      {Team::Cyan, 0, -140, 623, 648, intoLaneDown},
      {Team::Cyan, 0, -155, 649, 700.5f, straight},   {Team::Red, 5, -250, 649, 700.5f, backOut},
      {Team::Cyan, 1, -250, 630, 700.5f, backOut},    {Team::Green, 2, -250, 630, 700.5f, backOut},

      {Team::Green, 2, -150, 750, 910, steepUp},      {Team::Cyan, 0, -140, 750, 910, intoLaneDown},
      {Team::Cyan, 0, -155, 949, 1010.5f, straight},  {Team::Red, 5, -250, 930, 1010.5f, backOut},
      {Team::Cyan, 1, -250, 930, 1010.5f, backOut},   {Team::Green, 2, -250, 930, 1010.5f, backOut},

      {Team::Green, 2, -150, 1050, 1210, steepUp},    {Team::Cyan, 0, -140, 1050, 1210, intoLaneDown},
      {Team::Cyan, 0, -155, 1249, 1310.5f, straight}, {Team::Red, 5, -250, 1230, 1310.5f, backOut},
      {Team::Cyan, 1, -250, 1230, 1310.5f, backOut},  {Team::Green, 2, -250, 1230, 1310.5f, backOut},

      {Team::Green, 2, -150, 1400, 1510, steepUp},    {Team::Cyan, 0, -140, 1400, 1510, intoLaneDown},
      {Team::Cyan, 0, -155, 1543, 1720.5f, straight}, {Team::Red, 5, -250, 1540, 1720.5f, backOut},
      {Team::Cyan, 1, -250, 1540, 1720.5f, backOut},  {Team::Green, 2, -250, 1544, 1720.5f, backOut},
  };
  for (const auto& [team, row, y, from, to, heading] : stretches) {
    for (const auto& [x, way] :
         {std::pair{from, kept}, {from + 0.5f, heading}, {to - 0.5f, heading}, {to, kept}})
      EXPECT_EQ(pit.HeadingAt(team, row, {x, y}), way) << Where(team, row, {x, y});
  }
  // The heights at which the exits hold, at the end of each corridor: the middle lane's between -177 and
  // -149, the top lane's anywhere below -177. At the end of the last one the last stretch overrules them.
  for (const float end : {400.0f, 700.0f, 1010.0f, 1310.0f}) {
    struct Height {
      Team team;
      int row;
      float y;
      Vec2 heading;
    };
    for (const auto& [team, row, y, heading] :
         std::initializer_list<Height>{{Team::Cyan, 0, -149.5f, straight},
                                       {Team::Cyan, 0, -149, kept},
                                       {Team::Cyan, 0, -176.5f, straight},
                                       {Team::Cyan, 0, -177, kept},
                                       {Team::Green, 2, -177.5f, backOut},
                                       {Team::Green, 2, -177, kept}}) {
      EXPECT_EQ(pit.HeadingAt(team, row, {end, y}), heading) << Where(team, row, {end, y});
    }
  }
}

TEST(Steering, TheApproachTurnsEveryRacerTowardsItsOwnLane) {
  Pit pit;
  // By the band that the racer is in, and then the lane that is its own: top, middle, bottom. Above its
  // lane a racer dives, below it it climbs, in it it goes straight on.
  constexpr std::array<std::array<Vec2, 3>, 3> approach{{
      {straight, steepDown, steepDown},
      {steepUp, straight, steepDown},
      {steepUp, steepUp, straight},
  }};
  constexpr std::array<float, 3> inBand{-126, -156, -193};
  // Inside the approach windows of the first two corridors, and short of their other windows.
  for (const float x : {290.0f, 560.0f}) {
    for (int row = 0; row < std::ssize(colourOrders); ++row) {
      for (const Lane lane : allLanes) {
        const auto own = static_cast<std::size_t>(lane);
        const Team team = TeamIn(lane, row);
        for (std::size_t band = 0; band < 3; ++band) {
          EXPECT_EQ(pit.HeadingAt(team, row, {x, inBand[band]}), approach[band][own])
              << Where(team, row, {x, inBand[band]});
        }
        // The bands are open at their ends.
        for (const float edge : {-117.0f, -135.0f, -177.0f, -210.0f})
          EXPECT_EQ(pit.HeadingAt(team, row, {x, edge}), kept) << Where(team, row, {x, edge});
      }
    }
  }
}

TEST(Steering, TheLastStretchGathersEveryoneJustBelowTheMiddle) {
  Pit pit;
  // Green at the bottom, whose last corridor has no rule here.
  for (const auto& [y, heading] : std::initializer_list<std::pair<float, Vec2>>{
           {-220, kept},
           {-219.5f, steepUp},
           {-160.5f, steepUp},
           {-160, straight},
           {-155.5f, straight},
           {-155, kept},
           {-152.5f, kept},
           {-150, kept},
           {-149.5f, steepDown},
           {-117.5f, steepDown},
           {-117, kept},
       }) {
    // It has no end short of the line.
    for (const float x : {1627.0f, 1745.0f})
      EXPECT_EQ(pit.HeadingAt(Team::Green, 0, {x, y}), heading) << x << ", " << y;
    EXPECT_EQ(pit.HeadingAt(Team::Green, 0, {1626.5f, y}), kept) << y;
  }
}

}  // namespace
}  // namespace morvane
