#include <cstdio>
#include <set>

#include "frontend/cards/card_record.h"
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

TEST(Race, AFinishThatCompletesBothCardsShowsThemOneAfterTheOther) {
  Race race;
  StoreCurrentValue(race.game.store, 56, 2);
  race.Start();
  const Image& face = race.CurrentScene().Get<Image>("CardGottenFace");
  std::vector<std::pair<std::string, Seconds>> shown;
  const auto note = [&] {
    if (shown.empty() || shown.back().first != face.CurrentSprite()->name)
      shown.emplace_back(face.CurrentSprite()->name, race.game.Now());
    return false;
  };
  note();
  race.Cross(race.Player());
  race.WaitUntil(note, 20s);
  ASSERT_EQ(shown.size(), 3);
  EXPECT_EQ(shown[1].first, "cards/face56");
  EXPECT_EQ(shown[2].first, "cards/face63");
  // The win comes a second after the finish, and its card waits twelve seconds behind the other.
  EXPECT_NEAR((shown[2].second - shown[1].second).count(), 13, 0.1);
}

TEST(Race, TheDisplayFollowsThePlayerAndSoundsItsBarrelsAndDeaths) {
  Race race;
  ZombiePlayer& player = race.Solo();
  const Scene& scene = race.CurrentScene();
  const auto& kills = scene.Get<Text>("KillsText");
  EXPECT_EQ(std::pair(kills.text, kills.color), std::pair(std::string("X 0"), player.zombieColor));

  // The progress bar and the stick take the player's colour every half second, and its x once a second.
  auto& fill = scene.Get<Image>("RaceFill");
  auto& base = scene.Get<Image>("Joystick");
  auto& stick = scene.Get<Image>("JoystickImage");
  const auto& progress = scene.Get<Slider>("RaceProgresUI");
  constexpr Color unpainted{0, 0, 0, 0};
  struct Refresh {
    Seconds at;
    float x;
  };
  std::vector<Refresh> refreshes;
  race.Wait(1.1s);
  fill.color = base.color = stick.color = unpainted;
  const Seconds watched = race.game.Now();
  bool moved = false;
  race.WaitUntil(
      [&] {
        if (race.game.Now() - watched > 1s && !std::exchange(moved, true)) {
          player.ChangeColorTo(AnotherTeam(*TeamOf(player.zombieColor), race.game.random));
          player.object.SetPosition({700, 0});
        }
        if (fill.color != unpainted) {
          refreshes.push_back({race.game.Now(), progress.Value()});
          EXPECT_TRUE(fill.color == player.zombieColor && base.color == player.zombieColor &&
                      stick.color == player.zombieColor);
        }
        fill.color = base.color = stick.color = unpainted;
        return false;
      },
      2.9s);
  ASSERT_EQ(refreshes.size(), 6);
  for (std::size_t k = 1; k < refreshes.size(); ++k)
    EXPECT_NEAR((refreshes[k].at - refreshes[k - 1].at).count(), 0.5, 0.05) << k;
  EXPECT_EQ(refreshes.front().x, 100);
  EXPECT_EQ(refreshes.back().x, 700);

  const auto& effects = scene.Get<Animator>("Effects");
  for (const auto& [team, squeeze] :
       {std::pair{Team::Red, "red"}, {Team::Cyan, "cyan"}, {Team::Green, "green"}}) {
    SCOPED_TRACE(squeeze);
    race.GiveBarrel(player, team);
    EXPECT_THAT(race.Sounds(), testing::IsSupersetOf(
                                   {"ChangeColorSound", "ColorBarrelsSound", "TurboSound1", "TurboSound2"}));
    EXPECT_TRUE(kills.color == Traits(team).color &&
                scene.Get<Image>("KillsCounter").color == Traits(team).color &&
                scene.Get<Text>("ScoreUI").color == Traits(team).color);

    player.eated = true;
    race.Frame();
    EXPECT_THAT(race.Sounds(), testing::IsSupersetOf({"KidSqueeze", "DeadSound"}));
    EXPECT_THAT(race.Sounds(), testing::Each(testing::Not(testing::AnyOf("TurboSound1", "TurboSound2"))));
    race.Frame();  // the screen effects take the trigger in their own frame
    EXPECT_EQ(effects.StateName(), squeeze);
    race.Wait(2.9s);
    EXPECT_EQ(effects.StateName(), "death");
    race.Wait(0.2s);
    EXPECT_EQ(effects.StateName(), "clear");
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

/// Notes, after each physics step, what the start countdown shows.
struct CountdownWatch : Component {
  using Component::Component;
  void OnStep() override {
    const Text& count = scene.Get<Text>("raceStartCount");
    const std::string now = count.object.IsShown() ? count.text : "";
    if (shown.empty() || shown.back().first != now) shown.emplace_back(now, 0);
    ++shown.back().second;
  }
  /// Each text in turn, with the number of steps it stayed.
  std::vector<std::pair<std::string, int>> shown;
};

TEST(Race, TheStartCountdownRestsOnFourAndEndsInGo) {
  Race race;
  auto& watch = race.CurrentScene().Create("CountdownWatch").Add<CountdownWatch>();
  race.Tap("playButton");
  race.Wait(12s);
  ASSERT_FALSE(watch.shown.empty());
  // Two seconds of steps before the first figure, give or take the step of Play.
  EXPECT_NEAR(watch.shown.front().second, 100, 2);
  // The first "5" comes from the delayed call, between two steps.
  const std::vector<std::pair<std::string, int>> figures{{"5", 59}, {"4", 120}, {"3", 60},
                                                         {"2", 60}, {"1", 60},  {"GO", 60}};
  ASSERT_EQ(watch.shown.size(), figures.size() + 2);
  EXPECT_EQ(std::vector(watch.shown.begin() + 1, watch.shown.end() - 1), figures);
  EXPECT_EQ(watch.shown.back().first, "");
}

/// The seconds that a race clock shows.
double OnClock(std::string_view text) {
  int minutes = 0, seconds = 0, hundredths = 0;
  EXPECT_EQ(std::sscanf(std::string(text).c_str(), "Time: %d:%d:%d", &minutes, &seconds, &hundredths), 3)
      << text;
  return 60 * minutes + seconds + hundredths / 100.0;
}

TEST(Race, TheClockShowsMinutesSecondsAndHundredthsCutOff) {
  for (const auto& [time, text] :
       std::initializer_list<std::pair<double, std::string_view>>{{0, "00:00:00"},
                                                                  {1.5, "00:01:50"},
                                                                  {83.456, "01:23:45"},
                                                                  {1.239, "00:01:23"},
                                                                  {0.0096, "00:00:01"},
                                                                  {59.9996, "01:00:00"},
                                                                  {3725.5, "02:05:50"}}) {
    EXPECT_EQ(ClockText(Seconds(time)), text) << time;
  }
}

TEST(Race, TheClockRunsFromTheStartAndStopsAtTheEnd) {
  Race race;
  race.Tap("playButton");
  const Seconds play = race.game.Now();
  const Text& clock = race.CurrentScene().Get<Text>("timeUI");
  race.Wait(9.95s);
  EXPECT_EQ(clock.text, "Time: 00 : 00 : 00");
  ASSERT_TRUE(race.WaitUntil([&] { return clock.text != "Time: 00 : 00 : 00"; }, 0.1s));
  const Seconds start = race.game.Now();
  EXPECT_NEAR((start - play).count(), 10, 0.03);
  race.Wait(1.5s);
  EXPECT_NEAR(OnClock(clock.text), (race.game.Now() - start).count(), 0.03);

  race.Cross(race.Player());
  ASSERT_TRUE(race.WaitUntil([&] { return race.Manager().endRace; }, 1.2s));
  const Seconds end = race.game.Now();
  race.Wait(2s);
  EXPECT_NEAR(OnClock(clock.text), (end - start).count(), 0.06);
}

TEST(Race, TheStandingsBeginFifteenSecondsAfterPlayAndComeOnceASecond) {
  Race race;
  race.Tap("playButton");
  const Seconds play = race.game.Now();
  Text& top = race.CurrentScene().Get<Text>("ranking1");
  std::vector<double> refreshes;
  race.WaitUntil(
      [&] {
        // The rows start empty; a refresh fills them, and this empties them again.
        if (!top.text.empty()) refreshes.push_back((race.game.Now() - play).count());
        top.text.clear();
        return false;
      },
      19.6s);
  ASSERT_FALSE(refreshes.empty());
  EXPECT_NEAR(refreshes.front(), 15, 0.03);
  EXPECT_EQ(refreshes.size(), 5);
  for (std::size_t k = 1; k < refreshes.size(); ++k)
    EXPECT_NEAR(refreshes[k] - refreshes[k - 1], 1, 0.03) << k;
}

}  // namespace
}  // namespace morvane
