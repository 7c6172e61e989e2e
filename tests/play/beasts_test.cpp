#include "mapevents/dino.h"
#include "mapevents/sharks.h"
#include "play/arena_play.h"

namespace morvane {
namespace {

using testing::SizeIs;

/// A match in which nobody comes near the beasts unless a test puts them there.
struct BeastPlay : ArenaPlay {
  explicit BeastPlay(int index) : ArenaPlay(index) {
    ClearTheField();
    Manager().currentStormTime = 1000s;
  }

  DinoMain& Dino() { return scene.Get<DinoMain>(); }
  void StandAt(Vec2 feet) {
    player.object.SetPosition(feet - player.figure.Worn().groundPos);
    Wait(0.1s);
  }
  int Markers() const {
    return static_cast<int>(std::ranges::count_if(
        scene.All<MiniMapObjectSP>(), [](const auto* marker) { return marker->object.IsShown(); }));
  }
  /// Whether the dino roars after it has bitten that zombie.
  bool RoarsOver(Zombie& zombie) {
    Touch(zombie.object, Dino().object);
    EXPECT_EQ(Dino().animator.StateName(), "bite");
    EXPECT_TRUE(zombie.eated);
    Wait(1.4s);
    const bool roars = Dino().animator.StateName() == "roar" && Dino().body.Velocity() == Vec2{};
    zombie.object.SetPosition({0, 900});
    Wait(2.8s);
    EXPECT_TRUE(Dino().mover.enabled);
    return roars;
  }

  Scene& scene = CurrentScene();
  ArenaPlayer& player = Player();
  const Map& map = scene.Get<Map>();
};

// From a bite, a death or a bump, each beast keeps its times: the dino walks on for 1.2 s and roars,
// standing, for 2.8 s; a shaman calls up its spikes, standing, 4 s later than that; a dead dino falls for
// 1.4 s and is gone for 90; a shark swims up or down from an obstacle for 2 s.
TEST(Beasts, EachTimedStateComesAndGoesOnTime) {
  struct State {
    std::string_view name;
    int index;
    std::function<void(BeastPlay&)> start;
    std::function<bool(BeastPlay&)> holds;
    /// From the start.
    Seconds from, to;
  };
  const auto bite = [](BeastPlay& play) { play.Dino().OnTriggerBegin(play.Rivals().front()->object); };
  const auto stands = [](BeastPlay& play) { return !play.Dino().mover.enabled; };
  using namespace sceneIndex;
  for (const auto& [name, index, start, holds, from, to] : std::initializer_list<State>{
           {"the dino's roar", rocks, bite, stands, 1.2s, 4s},
           {"a shaman's spikes", temples, bite, stands, 5.2s, 8s},
           {"the dino's death", rocks, [](BeastPlay& play) { play.Dino().ActivateDead(); },
            [](BeastPlay& play) { return !play.Dino().sprite.enabled; }, 1.4s, 91.4s},
           {"a shark's detour", pirates,
            [](BeastPlay& play) {
              // Alone in the middle of its lagoon, and past any detour that it had begun.
              const auto sharks = play.scene.All<Shark>();
              for (std::size_t other = 1; other < sharks.size(); ++other)
                sharks[other]->object.SetPosition({100.0f * static_cast<float>(other), 900});
              const auto corners =
                  play.map.Spots(sharks[0]->object.Position().x < 0 ? "westLagoon" : "eastLagoon");
              sharks[0]->object.SetPosition((corners.front() + corners.back()) / 2);
              sharks[0]->body.SetVelocity({});
              sharks[0]->mover.enabled = false;
              play.Wait(3.6s);
              sharks[0]->mover.enabled = true;
              Object& rock = play.scene.Create("Rock");
              rock.tag = Tag::Obstacle;
              sharks[0]->OnCollisionStay(rock);
            },
            [](BeastPlay& play) { return play.scene.All<Shark>()[0]->mover.MoveVector.y != 0; }, 0s, 2s},
       }) {
    SCOPED_TRACE(name);
    BeastPlay play(index);
    start(play);
    constexpr Seconds margin = 0.06s;
    if (from > 0s) {
      play.Wait(from - margin);
      EXPECT_FALSE(holds(play)) << "just before it comes";
      play.Wait(2 * margin);
    }
    EXPECT_TRUE(holds(play)) << "once it has come";
    play.Wait(to - from - 2 * margin);
    EXPECT_TRUE(holds(play)) << "just before it goes";
    play.Wait(2 * margin);
    EXPECT_FALSE(holds(play)) << "just after";
  }
}

TEST(Beasts, RoamTheirGroundAndNeverLeaveIt) {
  for (const auto& [index, count] :
       {std::pair{sceneIndex::rocks, 1}, {sceneIndex::temples, 2}, {sceneIndex::pirates, 4}}) {
    SCOPED_TRACE(index);
    BeastPlay play(index);
    ASSERT_THAT(play.scene.WithTag(Tag::Dino), SizeIs(count));
    for (const Object* beast : play.scene.WithTag(Tag::Dino)) {
      Rect ground{play.map.walls.min - Vec2{0, solidLift}, play.map.walls.max};
      if (index == sceneIndex::pirates) {
        const auto corners = play.map.Spots(beast->Position().x < 0 ? "westLagoon" : "eastLagoon");
        ground = {corners.front(), corners.back()};
      }
      float travelled = 0;
      for (int second = 0; second < 60; ++second) {
        const Vec2 from = beast->Position();
        play.Wait(1s);
        ASSERT_TRUE(ground.Contains(beast->Position()));
        travelled += (beast->Position() - from).Length();
      }
      EXPECT_GT(travelled, 200);
    }
  }
}

TEST(Beasts, ThePlayerWadesIntoALagoonAndIsBitten) {
  BeastPlay play(sceneIndex::pirates);
  const float shore = play.map.Spots("eastLagoon").back().y;
  play.StandAt({240, shore + 8});
  play.game.input.axes = {0, -1};
  EXPECT_TRUE(play.WaitUntil([&] { return play.player.object.Position().y < shore - 3; }, 3s));
  play.game.input.axes = {};

  auto& shark = play.scene.Get<Shark>();
  play.Touch(play.player.object, shark.object);
  EXPECT_TRUE(play.player.eated);
  EXPECT_EQ(shark.animator.StateName(), "snap");
  EXPECT_EQ(play.CardProgressOf(57), 1);
  EXPECT_EQ(play.CardProgressOf(38), 0);
}

TEST(Beasts, TheDinoRoarsOverThePlayerAlwaysAndOverRivalsSeldom) {
  BeastPlay play(sceneIndex::rocks);
  const auto rivals = play.Rivals();
  EXPECT_TRUE(play.RoarsOver(*rivals[0]));
  EXPECT_FALSE(play.RoarsOver(*rivals[1]));
  EXPECT_TRUE(play.RoarsOver(play.player));
  EXPECT_TRUE(play.player.eated);
  EXPECT_EQ(play.CardProgressOf(38), 1);
}

// After a rival's bite, the roar comes again for a rival only 45 s after the last one ended, 49 s after that
// bite.
TEST(Beasts, TheDinoRoarsOverARivalAgainFortyFiveSecondsAfterItsLastRoar) {
  for (const auto& [second, roars] : {std::pair{48.9s, false}, {49.1s, true}}) {
    BeastPlay play(sceneIndex::rocks);
    const auto rivals = play.Rivals();
    const Seconds bitten = play.game.Now();
    ASSERT_TRUE(play.RoarsOver(*rivals[0]));
    play.Wait(bitten + second - play.game.Now());
    EXPECT_EQ(play.RoarsOver(*rivals[1]), roars) << second.count();
  }
}

// For three seconds after a bite the dino bites nobody else: a player who comes sooner brings no roar of
// their own, one who comes later makes it roar again once the first roar is over.
TEST(Beasts, TheDinoBitesAgainThreeSecondsAfterABite) {
  for (const auto& [second, roarsAgain] : {std::pair{2.9s, false}, {3.1s, true}}) {
    BeastPlay play(sceneIndex::rocks);
    const Seconds bitten = play.game.Now();
    play.Dino().OnTriggerBegin(play.Rivals().front()->object);
    play.Wait(bitten + second - play.game.Now());
    play.Dino().OnTriggerBegin(play.player.object);
    // The first roar is over at 4 s; a second would start at 1.2 s after its bite.
    play.Wait(bitten + 5s - play.game.Now());
    EXPECT_EQ(!play.Dino().mover.enabled, roarsAgain) << second.count();
  }
}

TEST(Beasts, EatenTheyLeaveTheMinimapAndComeBack) {
  for (const auto& [index, meal] :
       {std::pair{sceneIndex::rocks, Tag::Jelly}, {sceneIndex::temples, Tag::Dart}}) {
    SCOPED_TRACE(index);
    BeastPlay play(index);
    DinoMain& beast = play.Dino();
    const int markers = play.Markers();
    play.TouchWith(meal, play.player);
    play.Touch(play.player.object, beast.object);
    EXPECT_TRUE(beast.dead);
    EXPECT_FALSE(play.player.eated);
    EXPECT_EQ(play.CardProgressOf(47), index == sceneIndex::rocks ? 1 : 0);

    play.StandAt({-100, 300});
    play.Wait(1.5s);
    EXPECT_FALSE(beast.sprite.enabled);
    EXPECT_EQ(play.Markers(), markers - 1);
    play.Wait(89s);
    EXPECT_TRUE(beast.dead);
    EXPECT_EQ(play.player.kills, 5) << "the meal is worth five kills";
    EXPECT_EQ(play.game.store.Get(keys::gameKills), 0) << "and they are not eats";
    ASSERT_TRUE(play.WaitUntil([&] { return !beast.dead; }, 1s));
    EXPECT_LT((beast.object.Position() - Vec2{84, -90}).Length(), 1);
    EXPECT_TRUE(beast.sprite.enabled && beast.mover.enabled);
    play.Touch(play.player.object, beast.object);
    EXPECT_TRUE(play.player.eated);
  }
}

TEST(Beasts, KilledInMidRoarTheDinoLiesStill) {
  BeastPlay play(sceneIndex::rocks);
  play.Dino().ActiveRoar();
  play.Wait(2.5s);
  play.Dino().ActivateDead();
  const Vec2 fell = play.Dino().object.Position();
  play.Wait(1.3s);
  EXPECT_LT((play.Dino().object.Position() - fell).Length(), 0.5f);
}

TEST(Beasts, AShamansSpikesWarnThenKillThenGo) {
  BeastPlay play(sceneIndex::temples);
  Object& rival = play.Rivals().front()->object;
  play.Touch(rival, play.Dino().object);
  rival.SetPosition({0, 900});
  play.Wait(5s);
  EXPECT_FALSE(play.scene.Find<BoneSpikes>());
  ASSERT_TRUE(play.WaitUntil([&] { return play.scene.Find<BoneSpikes>() != nullptr; }, 0.4s));
  EXPECT_EQ(play.Dino().animator.StateName(), "roar");
  EXPECT_EQ(play.Dino().body.Velocity(), Vec2{}) << "it stands while it calls them up";

  play.StandAt(play.Dino().object.Position() + Vec2{8, 0});
  play.Wait(0.5s);
  EXPECT_FALSE(play.player.eated);
  play.Wait(0.4s);
  EXPECT_TRUE(play.player.eated);
  play.Wait(1.1s);
  EXPECT_FALSE(play.scene.Find<BoneSpikes>());
}

}  // namespace
}  // namespace morvane
