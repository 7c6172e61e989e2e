#include <set>

#include "frontend/scene_index.h"
#include "race/course/crow.h"
#include "race/racers/zombie_player.h"
#include "race/racers/zombie_player_ai.h"
#include "race/ranking_race.h"
#include "shared/bot_names.h"
#include "shared/store_keys.h"
#include "support.h"

namespace morvane {
namespace {

struct Race : Driver {
  explicit Race(std::uint32_t seed = 1) : Driver({.seed = seed}) { Load(sceneIndex::race); }

  RaceManager& Manager() { return CurrentScene().Get<RaceManager>("RaceManager"); }
  RankingRace& Ranking() { return CurrentScene().Get<RankingRace>("RankingRace"); }
  ZombiePlayer& Player() { return *Manager().player; }
  void Start() {
    Tap("playButton");
    Wait(7s);
  }
  void Cross(Racer& racer) {
    racer.object.SetPosition({1755, -160});
    Wait(0.1s);
  }
  /// Starts, and leaves the player alone in the open, far off the course.
  ZombiePlayer& Solo() {
    Start();
    Player().object.SetPosition({100, 0});
    return Player();
  }
  /// Lays the player's body over that object's collider, for a few steps.
  void Touch(const Object& target) {
    Object& player = Player().object;
    player.MoveBy(target.Get<Collider>().Bounds().Centre() - player.Get<Collider>().Bounds().Centre());
    Wait(0.06s);
  }
  void GiveBarrel(Racer& racer, Team team) {
    Object& barrel = CurrentScene().Create("Gift");
    barrel.tag = Traits(team).barrel;
    racer.OnTriggerBegin(barrel);
  }
  std::size_t Count(std::string_view name) {
    std::set<const Object*> found;
    for (const Component* each : CurrentScene().All<Component>()) {
      if (each->object.name == name) found.insert(&each->object);
    }
    return found.size();
  }
  int Stored(std::string_view name) { return game.store.Get(Key<int>{name}); }
};

void ExpectOwnGates(const Course& course, const Racer& racer, float xBefore) {
  const auto [x, y] = racer.object.Position();
  for (int corridor = 0; corridor < corridorCount; ++corridor) {
    if (xBefore >= course.GateX(corridor) || x < course.GateX(corridor)) continue;
    const Band own = BandOf(LaneOf(racer.GateTeam(), course.randomCorridor[corridor]));
    EXPECT_TRUE((Band{own.from - 3, own.to + 3}.Contains(y))) << racer.zombieName << " at " << x << ", " << y;
  }
}

TEST(Race, IsFairFromThePensToThePodium) {
  for (std::uint32_t seed = 1; seed <= 2; ++seed) {
    SCOPED_TRACE(seed);
    Race race(seed);
    race.autopilot = seed == 2;
    race.Tap("playButton");
    race.Wait(9.9s);
    const Course& course = race.Manager().course;
    std::map<const Racer*, float> xs;
    for (const Racer* racer : race.CurrentScene().All<Racer>()) {
      EXPECT_LT(xs[racer] = racer->object.Position().x, 0);
      EXPECT_EQ(racer->kills, 0);
    }
    ASSERT_EQ(xs.size(), 40);

    const auto watch = [&] {
      for (auto& [racer, x] : xs)
        ExpectOwnGates(course, *racer, std::exchange(x, racer->object.Position().x));
      return race.Manager().endRace;
    };
    ASSERT_TRUE(race.WaitUntil(watch, 150s));
    race.Wait(1s);
    EXPECT_TRUE(race.CanTap("endButton"));
    EXPECT_EQ("1." + race.Texts()["podiumName1"], race.Texts()["ranking1"]);
    const auto through = std::ranges::count_if(
        xs, [&](const auto& each) { return !each.first->isPlayer && each.second > course.GateX(4); });
    if (!race.autopilot) {
      EXPECT_GE(through, 0.8 * RaceManager::computerRacers);
    }
  }
}

TEST(Race, ThreeFinishesAndAWinGiveTheirCards) {
  Race race;
  for (int finishes = 1; finishes <= 3; ++finishes) {
    race.Load(sceneIndex::race);
    race.Start();
    if (finishes == 1) race.Cross(race.CurrentScene().Get<ZombiePlayerAI>());
    race.Cross(race.Player());
    race.Wait(1.2s);
    EXPECT_EQ(race.Stored("Card56Gotten"), finishes == 3);
    EXPECT_EQ(race.Stored("Card63Gotten"), finishes > 1);
  }
}

TEST(Race, ANamesakeDoesNotWinForThePlayerAndTheCountdownOnlyFalls) {
  Race race;
  race.Start();
  auto& rival = race.CurrentScene().Get<ZombiePlayerAI>();
  rival.zombieName = race.Player().zombieName;
  race.Cross(rival);
  const Text& counter = race.CurrentScene().Get<Text>("endRaceCounter");
  std::vector<int> figures{30};
  const auto note = [&] {
    if (std::stoi(counter.text) != figures.back()) figures.push_back(std::stoi(counter.text));
    return race.Manager().endRace;
  };
  ASSERT_TRUE(race.WaitUntil(note, 39.3s));
  race.Frame();
  EXPECT_EQ(figures.size(), 30);
  EXPECT_TRUE(std::ranges::is_sorted(figures, std::greater()));
  EXPECT_FALSE(race.Ranking().win);
}

TEST(Race, ABarrelLetsPurpleAndFrostRunOut) {
  Race race;
  race.Start();
  auto& racer = race.CurrentScene().Get<ZombiePlayerAI>();
  racer.immunity.Begin(10s);
  racer.states.ChangeToPurple();
  racer.states.ActiveFrost();
  race.GiveBarrel(racer, Team::Green);
  race.Wait(8.4s);
  EXPECT_FALSE(racer.states.purpleOnlyOneTime);
  EXPECT_TRUE(racer.mover->enabled);
  EXPECT_EQ(racer.object.layer, Layer::Green);
}

TEST(Race, TheFirstAcrossWinsWhateverTheStandingsSaidAndABarrelCannotStopTheEnd) {
  Race race;
  race.Start();
  auto& rival = race.CurrentScene().Get<ZombiePlayerAI>();
  rival.object.SetPosition({1740, -130});
  rival.SetMoving(false);
  race.Ranking().InitializeRanking();
  race.Wait(1.3s);
  ASSERT_EQ(race.Ranking().zombies.front(), &rival);

  race.Cross(race.Player());
  race.GiveBarrel(race.Player(), Team::Green);
  rival.object.SetPosition({1790, -130});
  race.Wait(1.2s);
  EXPECT_TRUE(race.CanTap("endButton"));
  EXPECT_TRUE(race.Ranking().win);
  EXPECT_EQ(race.Texts()["podiumName2"], rival.zombieName);
}

TEST(Race, AGateStopsAPlayerInTurboUnlessTheLaneIsItsOwn) {
  Race race;
  ZombiePlayer& player = race.Solo();
  player.immunity.Begin(60s);
  const Course& course = race.Manager().course;
  for (const Team team : allTeams) {
    race.GiveBarrel(player, team);
    // From several distances, so that the polls fall differently.
    for (const float runUp : {12.0f, 22.0f, 32.0f}) {
      player.object.SetPosition({course.GateX(0) - runUp, BandOf(Lane::Middle).Centre()});
      const auto sprint = [&] {
        player.body.SetVelocity({40, 0});
        return player.object.Position().x > course.GateX(0);
      };
      EXPECT_EQ(race.WaitUntil(sprint, 1.5s), team == TeamIn(Lane::Middle, course.randomCorridor[0]));
    }
  }
}

TEST(Race, BuildsTheCourseOnSchedule) {
  struct Tally {
    std::string_view name;
    /// How many there are just after 0, 2, 5, 10, 15 and 32 seconds.
    std::array<std::size_t, 6> counts;
  };
  constexpr std::array<Tally, 11> tallies{{
      {"ZombiePlayerAI", {0, 20, 39, 39, 39, 39}},
      {"RedCorridor", {1, 1, 2, 3, 4, 5}},
      {"Tree", {1, 6, 9, 12, 12, 12}},
      {"SpiralLeft", {8, 8, 10, 10, 15, 15}},
      {"Pumpkin", {6, 6, 12, 12, 12, 12}},
      {"Cinta", {6, 12, 12, 12, 12, 12}},
      {"Tiovivo", {0, 9, 9, 9, 9, 9}},
      {"Crow", {3, 3, 9, 12, 12, 12}},
      {"Barrel", {0, 0, 0, 3, 6, 24}},
      {"Coffin", {0, 0, 0, 3, 12, 12}},
      {"Tomb", {0, 0, 0, 10, 20, 20}},
  }};
  Race race;
  race.Tap("playButton");
  for (std::size_t moment = 0; const Seconds wait : {0.1s, 2.0s, 3.0s, 5.0s, 5.0s, 17.0s}) {
    race.Wait(wait);
    for (Racer* racer : race.CurrentScene().All<Racer>()) racer->SetMoving(false);  // spares the crows
    for (const auto& [name, counts] : tallies)
      EXPECT_EQ(race.Count(name), counts[moment]) << name << " at moment " << moment;
    ++moment;
  }
}

TEST(Race, ACrowPacesAndDiesOnceAndOnlyOneInFiveSecondsScores) {
  Race race;
  ZombiePlayer& player = race.Solo();
  const std::vector<Crow*> crows = race.CurrentScene().All<Crow>();
  const RigidBody& body = crows[0]->object.Get<RigidBody>();
  EXPECT_TRUE(race.WaitUntil([&] { return body.Velocity().x > 1; }, 9s));
  EXPECT_TRUE(race.WaitUntil([&] { return body.Velocity().x < -1; }, 9s));
  race.WaitUntil([&] { return player.immunity.inmune; }, 7s);
  player.immunity.DissableSpawnInmunity();

  const Handle<Object> first(crows[0]->object);
  race.Touch(crows[0]->object);
  race.Touch(crows[1]->object);
  EXPECT_EQ(player.zombieScore, 100);
  player.object.SetPosition({100, 0});
  race.Wait(5s);
  EXPECT_FALSE(first);
  race.Touch(crows.back()->object);
  EXPECT_EQ(race.Texts()["KillsText"], "X 2");
}

TEST(Race, WebsWeighARacerDownAndSpiralsThrowItBothWays) {
  Race race;
  ZombiePlayer& player = race.Solo();
  race.GiveBarrel(player, Team::Red);
  race.Touch(race.CurrentScene().Get("SpiderWeb"));
  EXPECT_FLOAT_EQ(player.body.Mass(), 1.1f);
  for (const auto& [half, way] : {std::pair{"SpiralLeft", 1}, {"SpiralRight", -1}}) {
    player.body.SetVelocity({});
    race.Touch(race.CurrentScene().Get(half));
    race.Wait(0.06s);
    EXPECT_GT(player.body.Velocity().x * way, 2) << half;
  }
  EXPECT_FLOAT_EQ(player.body.Mass(), 0.7f);
}

TEST(Race, CanBeLeftAtAnyMoment) {
  Race race;
  race.autopilot = true;
  for (const Seconds time : {0.0s, 2.5s, 10.0s, 16.0s}) {
    race.Load(sceneIndex::race);
    race.Tap("playButton");
    race.Wait(time);
    race.Player().eated = true;
    race.Tap("optionsButton");
    race.Load(sceneIndex::startMenu);
    race.Wait(4s);
    EXPECT_TRUE(race.CanTap("morvaneRaceModeButton"));
  }
}

TEST(Race, RefusesTooFewNames) {
  const TempFolder assets;
  create_directory(assets.path / "text");
  assets.Write("text/bot_names.toml", R"(names = ["Mo", "Jo"])");
  EXPECT_THAT([&] { LoadBotNames(assets.path, RaceManager::computerRacers); }, FailsWith("bot_names.toml"));
}

TEST(Race, KeepsTheNickAndCanBeLeftThroughTheOptions) {
  Race race;
  race.Tap("nameInputField");
  race.Type("Sam");
  race.Load(sceneIndex::race);
  race.Start();
  EXPECT_EQ(race.Player().zombieName, "Sam");
  for (const char* button :
       {"optionsButton", "menuButton", "quitNoButton", "optionsButton", "menuButton", "quitYesButton"})
    race.Tap(button);
  race.Wait(0.2s);
  EXPECT_EQ(race.game.SceneIndex(), sceneIndex::startMenu);
}

}  // namespace
}  // namespace morvane
