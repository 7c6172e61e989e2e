#include "race/racers/racer.h"

#include <gtest/gtest.h>

#include <map>

#include "frontend/scene_index.h"
#include "race/race_manager.h"
#include "race/racers/zombie_player.h"
#include "race/racers/zombie_player_ai.h"
#include "support.h"

namespace morvane {
namespace {

/// A race past every racer's start immunity, with the player and one computer racer held still far off the
/// course, where nothing of it reaches them.
struct Field : Driver {
  Field() : Driver({.seed = 1}) {
    Load(sceneIndex::race);
    Tap("playButton");
    Wait(25s);
    Park();
  }

  std::array<Racer*, 2> Both() {
    return {CurrentScene().Get<RaceManager>("RaceManager").player, &CurrentScene().Get<ZombiePlayerAI>()};
  }
  void Park() {
    float y = 0;
    for (Racer* racer : Both()) {
      racer->object.SetPosition({100, y += 40});
      racer->body.SetVelocity({});
      if (!racer->isPlayer) racer->SetMoving(false);
    }
  }
  /// Has the racer meet a thing with that tag, in that layer.
  void Meet(Racer& racer, Tag tag, Layer layer = Layer::Default) {
    Object& thing = CurrentScene().Create("Thing");
    thing.tag = tag;
    thing.layer = layer;
    racer.OnTriggerBegin(thing);
    thing.Destroy();
  }
  /// Has the racer meet one of the team that it eats.
  void Feed(Racer& racer) { Meet(racer, Tag::Zombie, Traits(Traits(*TeamOf(racer.zombieColor)).eats).layer); }
};

bool Touchable(const Racer& racer) {
  for (const Collider* collider : racer.object.All<Collider>()) {
    if (collider->Kind() == kinds::body) return collider->IsEnabled();
  }
  return false;
}

// Each state that a racer can be put in lasts its own time, to the frame, for the player and the computer
// alike.
TEST(Racer, EachTimedStateEndsOnTime) {
  Field field;
  struct State {
    std::string_view name;
    std::function<void(Racer&)> start;
    std::function<bool(Racer&)> holds;
    Seconds lasts;
  };
  const auto barrel = [&](Racer& racer) {
    const Team other = Traits(*TeamOf(racer.zombieColor)).eats;
    field.Meet(racer, Traits(other).barrel);
  };
  const auto jelly = [&](Racer& racer) { field.Meet(racer, Tag::Jelly); };
  const auto eaten = [](Racer& racer) { racer.eated = true; };
  const auto light = [](Racer& racer) { return racer.body.Mass() == 0.4f; };
  for (const auto& [name, start, holds, lasts] : std::initializer_list<State>{
           {"a barrel's turbo", barrel, light, 8s},
           {"a barrel's footprints", barrel, [](Racer& racer) { return racer.effects->footStepsActive; }, 8s},
           {"the purple state", jelly, [](Racer& racer) { return racer.object.layer == Layer::Super; },
            8.25s},
           {"the purple state's turbo", jelly, light, 8s},
           {"the mark of a kill", [&](Racer& racer) { field.Feed(racer); },
            [](Racer& racer) { return racer.zombieEater; }, 1s},
           {"death", eaten, [](Racer& racer) { return racer.death; }, 3s},
           // Back three seconds later, and out of touch for 5.25 more.
           {"death and the immunity after it", eaten, [](Racer& racer) { return !Touchable(racer); }, 8.25s},
           // A crow's touch scores no more than once in five seconds.
           {"the wait for the next crow", [&](Racer& racer) { field.Meet(racer, Tag::Seagull); },
            [&](Racer& racer) {
              const int kills = racer.kills;
              field.Meet(racer, Tag::Seagull);
              return racer.kills == kills;
            },
            5s},
       }) {
    SCOPED_TRACE(name);
    for (Racer* racer : field.Both()) start(*racer);
    constexpr Seconds margin = 0.06s;
    field.Wait(lasts - margin);
    for (Racer* racer : field.Both()) EXPECT_TRUE(holds(*racer)) << racer->zombieName << " just before";
    field.Wait(2 * margin);
    for (Racer* racer : field.Both()) EXPECT_FALSE(holds(*racer)) << racer->zombieName << " just after";
    // Until whatever else it began has run out.
    field.Park();
    field.Wait(6s);
    field.Park();
  }
}

// Until the barrier opens, a computer racer that runs into it stops pushing, and drag brings it to a halt.
TEST(Racer, AComputerRacerStopsPushingAtTheStartBarrier) {
  Driver race({.seed = 1});
  race.Load(sceneIndex::race);
  auto& racer = ZombiePlayerAI::Create(race.CurrentScene());
  // Past the start heading that its brain gives it.
  race.Wait(9.6s);
  racer.object.SetPosition({-8, -162});
  racer.body.SetVelocity({});
  racer.mover->MoveVector = {1, 0};
  ASSERT_TRUE(race.WaitUntil([&] { return racer.mover->MoveVector != Vec2{1, 0}; }, 2s));
  EXPECT_EQ(racer.mover->MoveVector, Vec2{});
  race.Wait(3s);
  EXPECT_LT(racer.body.Velocity().Length(), 0.1f);
}

// Three seconds after it is eaten a racer comes back where it fell along the course, anywhere across it
// between -180 and -120.
TEST(Racer, ComesBackWhereItFellAlongTheCourse) {
  Field field;
  float lowest = -120, highest = -180;
  for (int death = 0; death < 20; ++death) {
    std::map<Racer*, float> fell;
    for (Racer* racer : field.Both()) {
      fell[racer] = racer->object.Position().x;
      racer->eated = true;
    }
    const Seconds eaten = field.game.Now();
    field.Frame();
    ASSERT_TRUE(field.WaitUntil([&] { return !field.Both()[0]->death && !field.Both()[1]->death; }, 3.1s));
    EXPECT_NEAR((field.game.Now() - eaten).count(), 3, 0.06);
    for (Racer* racer : field.Both()) {
      const auto [x, y] = racer->object.Position();
      EXPECT_NEAR(x, fell[racer], 0.05f) << racer->zombieName;
      EXPECT_GE(y, -180) << racer->zombieName;
      EXPECT_LE(y, -120) << racer->zombieName;
      lowest = std::min(lowest, y);
      highest = std::max(highest, y);
    }
    field.Park();
  }
  // Forty comebacks reach near both ends.
  EXPECT_LT(lowest, -170);
  EXPECT_GT(highest, -130);
}

// After a kill the player's score climbs on the display a point a step, in yellow, and then takes its colour.
TEST(Racer, ThePlayersScoreClimbsAPointAStepAfterAKill) {
  Field field;
  Racer& player = *field.Both()[0];
  const Text& shown = field.CurrentScene().Get<Text>("ScoreUI");
  field.Feed(player);
  const Seconds killed = field.game.Now();
  ASSERT_TRUE(field.WaitUntil([&] { return shown.text == "SCORE: 100"; }, 3s));
  EXPECT_NEAR((field.game.Now() - killed).count(), 100 * physicsStep.count(), 0.05);
  field.Wait(0.1s);
  EXPECT_EQ(shown.text, "SCORE: 100");
  EXPECT_EQ(shown.color, player.zombieColor);
  // Half way up the next, in yellow.
  field.Feed(player);
  field.Wait(physicsStep * 50);
  EXPECT_NEAR(std::stoi(shown.text.substr(7)), 150, 2);
  EXPECT_EQ(shown.color, colors::yellow);
}

// Every racer wears the first level's looks and body all race long: its sprite, name and solid circle.
TEST(Racer, WearsTheLooksAndTheBodyOfAFirstLevel) {
  Field field;
  for (Racer* racer : field.Both()) {
    const Figure& figure = racer->figure;
    EXPECT_EQ(figure.zombieAnim.object.LocalPosition(), (Vec2{0.26f, -1.11f}));
    EXPECT_EQ(figure.zombieAnim.object.scale, (Vec2{2.1f, 2.1f}));
    EXPECT_EQ(figure.zombieNameText.object.LocalPosition(), (Vec2{0, 3.61f}));
    const std::vector<Collider*> colliders = racer->object.All<Collider>();
    const auto solid = std::ranges::find(colliders, kinds::walker, &Collider::Kind);
    ASSERT_NE(solid, colliders.end());
    EXPECT_EQ((*solid)->GetShape(), Shape::Circle(1.1f, {-0.14f, 1}));
  }
}

}  // namespace
}  // namespace morvane
