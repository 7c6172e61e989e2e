#include "frontend/scene_index.h"
#include "race/racers/zombie_player.h"
#include "race/racers/zombie_player_ai.h"
#include "race/ranking_race.h"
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
  Object& barrel = race.CurrentScene().Create("Barrel");
  barrel.tag = Tag::ColorBarrelGreen;
  racer.OnTriggerBegin(barrel);
  race.Wait(8.4s);
  EXPECT_FALSE(racer.states.purpleOnlyOneTime);
  EXPECT_TRUE(racer.mover->enabled);
  EXPECT_EQ(racer.object.layer, Layer::Green);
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
