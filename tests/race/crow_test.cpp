#include "race/course/crow.h"

#include <gtest/gtest.h>

#include <map>

#include "frontend/scene_index.h"
#include "race/racers/racer.h"
#include "support.h"

namespace morvane {
namespace {

/// A race in which no racer moves, so that the crows live on.
struct StillRace : Driver {
  StillRace() : Driver({.seed = 1}) {
    Load(sceneIndex::race);
    Tap("playButton");
  }
  /// Runs the race for that long, holding every racer where it stands.
  void Hold(
      Seconds time, const std::function<void()>& each = [] {}) {
    WaitUntil(
        [&] {
          for (Racer* racer : CurrentScene().All<Racer>()) racer->SetMoving(false);
          each();
          return false;
        },
        time);
  }
};

// Each crow walks left first, and then left and right by turns, each way for a time of its own between 3 and
// 8 s that it keeps for good.
TEST(Crow, PacesInARhythmOfItsOwn) {
  StillRace race;
  // Each crow's legs, in turn, as the times at which they began.
  std::map<const Crow*, std::vector<std::pair<float, double>>> legs;
  race.Hold(35s, [&] {
    for (const Crow* crow : race.CurrentScene().All<Crow>()) {
      auto& turns = legs[crow];
      const float way = crow->mover.MoveVector.x;
      if (turns.empty() || turns.back().first != way) turns.emplace_back(way, race.game.Now().count());
    }
  });
  ASSERT_EQ(legs.size(), 12);
  // By way, left and right.
  std::array<double, 2> shortest{8, 8}, longest{3, 3};
  for (const auto& [crow, turns] : legs) {
    ASSERT_GE(turns.size(), 4);
    EXPECT_EQ(turns.front().first, -0.95f);
    // The left legs are the even ones.
    std::array<double, 2> length{};
    for (std::size_t leg = 0; leg + 1 < turns.size(); ++leg) {
      EXPECT_EQ(turns[leg].first, leg % 2 == 0 ? -0.95f : 0.95f);
      const double lasted = turns[leg + 1].second - turns[leg].second;
      EXPECT_GE(lasted, 3 - 0.03) << leg;
      EXPECT_LE(lasted, 8 + 0.03) << leg;
      if (leg < 2) length[leg] = lasted;
      EXPECT_NEAR(lasted, length[leg % 2], 0.03) << leg;
      shortest[leg % 2] = std::min(shortest[leg % 2], lasted);
      longest[leg % 2] = std::max(longest[leg % 2], lasted);
    }
  }
  // Each way, the twelve crows between them spread over the range.
  for (const std::size_t way : {0, 1}) {
    EXPECT_LT(shortest[way], 5) << way;
    EXPECT_GT(longest[way], 6) << way;
  }
}

// A crow that a racer catches is out of reach at once, never turns again, and is gone two seconds later.
TEST(Crow, IsGoneTwoSecondsAfterARacerCatchesIt) {
  StillRace race;
  race.Hold(1s);
  Crow& crow = *race.CurrentScene().All<Crow>().front();
  const Handle<Object> bird(crow.object);
  Object& racer = race.CurrentScene().Create("Racer");
  racer.tag = Tag::Zombie;
  crow.OnTriggerBegin(racer);
  const Seconds caught = race.game.Now();
  EXPECT_FALSE(crow.object.Get<Collider>().IsEnabled());
  const Vec2 way = crow.mover.MoveVector;
  race.Hold(caught + 1.94s - race.game.Now());
  ASSERT_TRUE(bird);
  EXPECT_EQ(crow.mover.MoveVector, way);
  race.Hold(0.12s);
  EXPECT_FALSE(bird);
}

}  // namespace
}  // namespace morvane
