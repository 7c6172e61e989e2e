#include <cstdio>
#include <fstream>
#include <optional>
#include <set>

#include "frontend/cards/card_record.h"
#include "frontend/scene_index.h"
#include "race/corridor_collider.h"
#include "race/course/crow.h"
#include "race/course/props.h"
#include "race/racers/headings.h"
#include "race/racers/player_controller.h"
#include "race/racers/zombie_player.h"
#include "race/racers/zombie_player_ai.h"
#include "race/ranking_race.h"
#include "shared/bot_names.h"
#include "shared/map/map.h"
#include "shared/store_keys.h"
#include "support.h"

namespace morvane {
namespace {

using testing::Contains;

/// Where nothing of the course reaches a racer.
constexpr Vec2 offCourse{100, 0};
/// In no table of headings.
constexpr Vec2 marker{9, 9};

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
    Player().object.SetPosition(offCourse);
    return Player();
  }
  /// Lays the racer's body over that object's collider.
  static void Lay(Racer& racer, const Object& target) {
    Object& body = racer.object;
    body.MoveBy(target.Get<Collider>().Bounds().Centre() - body.Get<Collider>().Bounds().Centre());
  }
  /// Lays the player's body over that object's collider, for a few steps.
  void Touch(const Object& target) {
    Lay(Player(), target);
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

/// The race scene before Play, with one computer racer of our own on the empty course. It waits until the
/// racer's brain has given it its start heading, and leaves the racer parked off the course.
struct Paddock : Race {
  Paddock() {
    Wait(9.6s);
    racer.object.SetPosition(offCourse);
    racer.SetMoving(false);
  }

  Vec2& Heading() { return racer.mover->MoveVector; }

  ZombiePlayerAI& racer = ZombiePlayerAI::Create(CurrentScene());
  ManagerAI& brain = racer.object.Get<ManagerAI>();
};

/// Notes a value after each physics step.
template <class T>
struct StepWatch : Component {
  StepWatch(Object& object, std::function<T()> sample) : Component(object), sample(std::move(sample)) {}
  void OnStep() override {
    const T now = sample();
    if (runs.empty() || runs.back().first != now) runs.emplace_back(now, 0);
    ++runs.back().second;
  }

  std::function<T()> sample;
  /// Each value in turn, with the number of steps it stayed.
  std::vector<std::pair<T, int>> runs;
};

/// The line of each stretch of wall that the course has built in its gates to stop the racers of a team.
std::vector<float> WallsOf(Scene& scene) {
  std::vector<float> walls;
  for (const Collider* collider : scene.All<Collider>()) {
    if (std::ranges::any_of(allTeams, [&](Team team) { return collider->Kind() == kinds::ShutTo(team); }))
      walls.push_back(collider->Bounds().Centre().x);
  }
  return walls;
}

/// The first of the object's colliders of that kind, if it has one.
const Collider* ColliderOf(const Object& object, ColliderKind kind) {
  for (const Collider* collider : object.All<Collider>()) {
    if (collider->Kind() == kind) return collider;
  }
  return nullptr;
}

/// Where a racer was at the last look, and how long it has stood within a few units of one spot.
struct Trace {
  Vec2 at, standsAt;
  Seconds since, longest{};
  Vec2 stoodAt{};
};

// A whole race: every racer goes through each gate in its own colour's lane, the player and those that come
// back to life included, no computer racer is left standing against the course, and the race ends.
class WholeRace : public testing::TestWithParam<std::uint32_t> {};

TEST_P(WholeRace, IsFairAndLeavesNobodyStanding) {
  Race race(GetParam());
  race.autopilot = GetParam() % 2 == 0;
  race.Tap("playButton");
  race.Wait(9.9s);
  // The gates are built as the race goes on.
  std::vector<float> walls;
  constexpr std::size_t wallsOfAllGates = corridorCount * 4;
  const float endLine = race.CurrentScene().Get("EndLine").Get<Collider>().Bounds().min.x;
  const Course& course = race.Manager().course;
  // A racer passes only with its whole corridor collider inside its opening: its middle within the walls'
  // ends, give or take the hair by which the physics lets one solid sink into another.
  constexpr float tolerance = leeway - corridorColliderRadius + 0.1f;
  std::map<const Racer*, Trace> traces;
  for (const Racer* racer : race.CurrentScene().All<Racer>()) {
    EXPECT_LT(racer->object.Position().x, 0);
    EXPECT_EQ(racer->kills, 0);
    traces.emplace(racer, Trace{racer->object.Position(), racer->object.Position(), race.game.Now()});
  }
  ASSERT_EQ(traces.size(), 40);

  const auto watch = [&] {
    const Seconds now = race.game.Now();
    if (walls.size() < wallsOfAllGates) walls = WallsOf(race.CurrentScene());
    for (auto& [racer, trace] : traces) {
      const Vec2 at = racer->object.Position();
      for (int corridor = 0; corridor < corridorCount; ++corridor) {
        const float gate = course.GateX(corridor);
        if (std::ranges::find(walls, gate) == walls.end() || trace.at.x >= gate || at.x < gate) continue;
        // Where it crossed the gate's line, between the two looks.
        const float y = trace.at.y + (at.y - trace.at.y) * (gate - trace.at.x) / (at.x - trace.at.x);
        const Band own = BandOf(LaneOf(racer->GateTeam(), course.randomCorridor[corridor]));
        EXPECT_TRUE((Band{own.from - tolerance, own.to + tolerance}.Contains(y)))
            << racer->zombieName << " went through gate " << corridor + 1 << " at " << y << ", its lane "
            << own.from << " to " << own.to;
      }
      trace.at = at;
      const auto* computer = dynamic_cast<const ZombiePlayerAI*>(racer);
      if (!computer) continue;
      if (computer->raceEndAI || computer->death || at.x >= endLine || (at - trace.standsAt).Length() > 3) {
        trace.standsAt = at;
        trace.since = now;
      } else if (now - trace.since > trace.longest) {
        trace.longest = now - trace.since;
        trace.stoodAt = at;
      }
    }
    return race.Manager().endRace;
  };
  ASSERT_TRUE(race.WaitUntil(watch, 150s));
  EXPECT_EQ(walls.size(), wallsOfAllGates);
  // On the lines of the gates' fires.
  std::set<float> fires;
  for (int corridor = 0; corridor < corridorCount; ++corridor)
    fires.insert(race.Manager().course.GateX(corridor));
  for (const float wall : walls) EXPECT_TRUE(fires.contains(wall)) << wall;
  race.Wait(1s);
  EXPECT_TRUE(race.CanTap("endButton"));
  EXPECT_EQ("1." + race.Texts()["podiumName1"], race.Texts()["ranking1"]);
  // The driver's autopilot finishes, and a player who does not steer does not.
  EXPECT_EQ(race.Player().object.Position().x >= endLine, race.autopilot);
  int through = 0;
  for (const auto& [racer, trace] : traces) {
    if (racer->isPlayer) continue;
    EXPECT_LT(trace.longest, 8s) << racer->zombieName << " stood at " << trace.stoodAt.x << ", "
                                 << trace.stoodAt.y;
    through += trace.at.x > race.Manager().course.GateX(corridorCount - 1);
  }
  // A player who finishes ends the race before most of the field has come so far.
  if (!race.autopilot) {
    EXPECT_GE(through, 0.8 * RaceManager::computerRacers);
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, WholeRace, testing::Values(1, 2, 3, 4));

/// Runs the racer straight ahead, far from the course, until it has all the speed that its push gives it.
float TopSpeed(Race& race, Racer& racer) {
  racer.object.SetPosition(offCourse);
  race.WaitUntil(
      [&] {
        if (racer.isPlayer) {
          race.game.input.axes = {1, 0};
        } else {
          racer.mover->MoveVector = {1, 0};
        }
        return false;
      },
      4s);
  return racer.body.Velocity().x;
}

// The push is the same for every racer; the mass, which a turbo lightens and a web weighs down, decides how
// fast it goes under the course's drag of 2.
TEST(Race, EveryRacerRunsAsFastAsItsWeightLets) {
  struct Case {
    std::string_view state;
    float speed;
  };
  for (const bool player : {true, false}) {
    for (const auto& [state, speed] : std::initializer_list<Case>{
             {"plain", 32 / (0.7f * 2)}, {"turbo", 32 / (0.4f * 2)}, {"web", 32 / (1.1f * 2)}}) {
      SCOPED_TRACE(std::string(state) + (player ? " player" : " computer"));
      Race race;
      race.Start();
      race.Wait(8s);  // past the computer racers' start headings
      Racer& racer = player ? static_cast<Racer&>(race.Player()) : race.CurrentScene().Get<ZombiePlayerAI>();
      racer.immunity.Begin(30s);
      if (state == "turbo") race.GiveBarrel(racer, Team::Green);
      if (state == "web") {
        Object& web = race.CurrentScene().Create("Web");
        web.tag = Tag::SpiderWeb;
        racer.OnTriggerBegin(web);
      }
      EXPECT_NEAR(TopSpeed(race, racer), speed, 0.2f);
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
    EXPECT_FALSE(player.eated) << "the player's death clears it at once";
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

// On the line of its fires, a gate stops a racer in a lane of another colour and lets through one in its own
// lane, and one that is past the line already, whichever way it goes.
TEST(Race, AGateStopsAPlayerInTurboOnlyInTheLanesOfOtherColoursAndOnlyFromInFront) {
  Race race;
  ZombiePlayer& player = race.Solo();
  player.immunity.Begin(60s);
  const Course& course = race.Manager().course;
  const float gate = course.GateX(0);
  // The boards of the gates built so far stand before them, where a player reads them on the way in.
  int boards = 0;
  for (const auto& board : race.CurrentScene().Objects()) {
    if (board->name != "LaneBoard") continue;
    ++boards;
    const float x = board->Position().x;
    EXPECT_TRUE(std::ranges::any_of(std::array{0, 1, 2, 3, 4}, [&](int corridor) {
      return Band{course.GateX(corridor) - 150, course.GateX(corridor)}.Contains(x);
    })) << x;
  }
  EXPECT_GT(boards, 0);
  for (const Team team : allTeams) {
    race.GiveBarrel(player, team);
    for (const Lane lane : allLanes) {
      const bool own = LaneOf(team, course.randomCorridor[0]) == lane;
      // From several distances, so that the polls fall differently.
      for (const auto& [from, speed] : std::initializer_list<std::pair<float, float>>{
               {gate - 12, 40}, {gate - 32, 40}, {gate + 0.5f, 40}, {gate + 20, -40}}) {
        SCOPED_TRACE(std::string(Traits(team).name) + " in lane " + std::to_string(static_cast<int>(lane)) +
                     " from " + std::to_string(from));
        player.object.SetPosition({from, BandOf(lane).Centre()});
        const float goal = gate + (speed > 0 ? 15 : -15);
        const auto run = [&] {
          player.body.SetVelocity({speed, 0});
          const float x = player.object.Position().x;
          return speed > 0 ? x > goal : x < goal;
        };
        const bool through = race.WaitUntil(run, 3s);
        EXPECT_EQ(through, own || from > gate);
        if (!through) {
          EXPECT_LT(player.object.Position().x, gate);
        }
      }
      if (!own) continue;
      // Near the edge of its lane it slides round the end of a wall; further into the next lane, it meets it.
      for (const auto& [y, through] :
           std::initializer_list<std::pair<float, bool>>{{BandOf(lane).to + 1.5f, true},
                                                         {BandOf(lane).to + 2.5f, false},
                                                         {BandOf(lane).from - 1.5f, true},
                                                         {BandOf(lane).from - 2.5f, false}}) {
        if (!allBands.Contains(y)) continue;
        SCOPED_TRACE(std::string(Traits(team).name) + " at " + std::to_string(y));
        player.object.SetPosition({gate - 12, y});
        EXPECT_EQ(race.WaitUntil(
                      [&] {
                        player.body.SetVelocity({40, 0});
                        return player.object.Position().x > gate + 15;
                      },
                      3s),
                  through);
      }
    }
  }
}

// Every gate is lit alike about its line, and its footlights end on the floor that is painted for it.
TEST(Race, EachGateLightsItsOwnFloor) {
  Race race;
  race.Start();
  race.Wait(12s);  // the last gate comes 18 s after Play
  const Course& course = race.Manager().course;
  const auto gateOf = [&](float x) {
    int nearest = 0;
    for (int corridor = 1; corridor < corridorCount; ++corridor) {
      if (std::abs(x - course.GateX(corridor)) < std::abs(x - course.GateX(nearest))) nearest = corridor;
    }
    return nearest;
  };
  // The sprite and the place about its gate's line of each light, and the stretch of each gate's floors.
  std::array<std::multiset<std::tuple<std::string, float, float>>, corridorCount> lights;
  std::array<std::optional<Band>, corridorCount> floors;
  // The heights at which each gate's floors begin and end.
  std::array<std::vector<float>, corridorCount> floorEdges;
  for (const SpriteRenderer* painted : race.CurrentScene().All<SpriteRenderer>()) {
    const Sprite& sprite = *painted->CurrentSprite();
    const Object& object = painted->object;
    if (object.Position().x < 0) continue;  // the pens have floors of their own
    const int gate = gateOf(object.Position().x);
    if (sprite.name == "race/laneFloor") {
      const Rect drawn = (Affine::Move(object.Position()) * Affine::Scale(object.WorldScale()) *
                          sprite.ToUnits())(sprite.frame);
      EXPECT_TRUE(!floors[gate] || (floors[gate]->from == drawn.min.x && floors[gate]->to == drawn.max.x));
      floors[gate] = Band{drawn.min.x, drawn.max.x};
      floorEdges[gate].insert(floorEdges[gate].end(), {drawn.min.y, drawn.max.y});
    } else if (sprite.name == "race/footlight" || sprite.name == "race/pylon") {
      const float along = object.Position().x - course.GateX(gate);
      lights[gate].emplace(sprite.name, std::round(along * 100) / 100, object.Position().y);
    }
  }
  for (int gate = 0; gate < corridorCount; ++gate) {
    SCOPED_TRACE("gate " + std::to_string(gate + 1));
    ASSERT_TRUE(floors[gate]);
    EXPECT_EQ(lights[gate], lights[0]);
    // The footlights lead through the gate, over its floor.
    int before = 0, past = 0, pylons = 0;
    for (const auto& [sprite, along, y] : lights[gate]) {
      if (sprite != "race/footlight") {
        ++pylons;
        continue;
      }
      ++(along < 0 ? before : past);
      EXPECT_TRUE(floors[gate]->Contains(course.GateX(gate) + along)) << along;
      // On the border where one lane's floor meets the next.
      EXPECT_EQ(
          std::ranges::count_if(floorEdges[gate], [y](float edge) { return std::abs(edge - y) < 0.01f; }), 2)
          << along << ", " << y;
    }
    EXPECT_GT(before, 0);
    EXPECT_GT(past, 0);
    // One where each two lanes meet, and one by each fence.
    EXPECT_EQ(pylons, std::ssize(allLanes) + 1);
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
  // Each barrel lies near a spot of its own row, so every spot has one.
  for (const Vec2 spot : race.CurrentScene().Get<Map>("Map").Spots("barrels")) {
    EXPECT_TRUE(std::ranges::any_of(race.CurrentScene().Objects(),
                                    [&](const auto& barrel) {
                                      return barrel->name == "Barrel" &&
                                             (barrel->Position() - spot).Length() < 30;
                                    }))
        << spot.x << ", " << spot.y;
  }
}

// A prop sorts by its base, as a racer does by its feet: a racer that stands a little lower on the screen is
// drawn over every part of it, and one that stands a little higher under every part.
TEST(Race, ARacerIsDrawnOverAPropThatStandsBehindItAndUnderOneInFront) {
  Race race;
  ZombiePlayer& player = race.Solo();
  race.Wait(16s);  // the last coffins come at 15 s, and every prop sorts a while after it comes
  for (const std::string_view name : {"Tree", "Tiovivo", "Pumpkin", "Cinta", "Coffin", "Barrel"}) {
    const auto prop =
        std::ranges::find(race.CurrentScene().Objects(), name, [](const auto& o) { return o->name; });
    ASSERT_NE(prop, race.CurrentScene().Objects().end()) << name;
    std::vector<int> orders;
    for (const SpriteRenderer* sprite : race.CurrentScene().All<SpriteRenderer>()) {
      if (&sprite->object.Root() == prop->get()) orders.push_back(sprite->sortingOrder);
    }
    ASSERT_FALSE(orders.empty()) << name;
    for (const float lower : {4.0f, -4.0f}) {
      for (Racer* racer : race.CurrentScene().All<Racer>()) racer->SetMoving(false);
      // Well to the side, where neither solid touches the other.
      const Vec2 feet = (*prop)->Position() + Vec2{14, -lower};
      player.object.SetPosition(feet - (player.order->GroundPosition() - player.object.Position()));
      race.Wait(0.5s);
      const int order = player.order->sortingOrderAsigned;
      if (lower > 0) {
        EXPECT_GT(order, std::ranges::max(orders)) << "a racer in front of a " << name;
      } else {
        EXPECT_LT(order, std::ranges::min(orders)) << "a racer behind a " << name;
      }
    }
  }
}

/// The heights that a collider takes, from its object's position.
Band Heights(const Collider& collider) {
  const Rect bounds = collider.Bounds();
  const float y = collider.object.Position().y;
  return {bounds.min.y - y, bounds.max.y - y};
}

/// Where a solid stands before its shift, and how far the shift may move it along each axis.
struct Shifting {
  std::string_view name;
  Vec2 spot, shift;
};

/// The race, once the coffins, the tombs and the spirals all stand.
struct Furnished : Race {
  Furnished() {
    Start();
    Wait(9s);
  }
  /// The tombs of a group, from its spot, pair by pair.
  std::vector<Shifting> Tombs() const {
    std::vector<Shifting> tombs;
    const std::vector<Vec2> pairs = map.FarSpots("tombPairs");
    for (std::size_t pair = 0; pair < pairs.size(); ++pair) {
      const Vec2 shift = Tombs1Control::shiftAlong.at(pair).Abs() * Tombs1Control::shift;
      for (const Vec2 side : Tombs1Control::sides) tombs.push_back({"Tomb", pairs[pair] + side, shift});
    }
    return tombs;
  }
  const Map& map = CurrentScene().Get<Map>("Map");
};

// A round solid that a racer meets just off its own middle turns it aside, and one that steers back to its
// lane's middle line is then held between the two. Coffins and tombs shift at random through every such
// place, so however far they shift, none of them reaches a racer that keeps to the middle of a lane.
TEST(Race, NoCoffinOrTombCanStandInTheWayOfARacerThatKeepsToTheMiddleOfALane) {
  Furnished race;
  const Scene& scene = race.CurrentScene();
  // Of what meets walls.
  const auto heights = [](const Object& object, ColliderKind kind) {
    const Collider* collider = ColliderOf(object, kind);
    if (!collider) ADD_FAILURE() << object.name << " has nothing that meets walls";
    return collider ? Heights(*collider) : Band{};
  };
  const Band racer = heights(race.Player().object, kinds::walker);

  std::vector<Shifting> solids;
  for (const Vec2 spot : race.map.Spots("coffins"))
    solids.push_back({"Coffin", spot, {coffinShift, coffinShift}});
  for (const Vec2 group : race.map.Spots("tombs")) {
    for (const Shifting& tomb : race.Tombs()) solids.push_back({"Tomb", group + tomb.spot, tomb.shift});
  }
  // Each one that the course has built stands within the shift of a spot.
  for (const auto& each : scene.Objects()) {
    if (each->name != "Coffin" && each->name != "Tomb") continue;
    const Vec2 at = each->Position();
    EXPECT_TRUE(std::ranges::any_of(solids,
                                    [&](const Shifting& solid) {
                                      const Vec2 off = at - solid.spot;
                                      return solid.name == each->name &&
                                             std::abs(off.x) <= solid.shift.x + 1e-3f &&
                                             std::abs(off.y) <= solid.shift.y + 1e-3f;
                                    }))
        << each->name << " at " << at.x << ", " << at.y;
  }
  for (const Shifting& solid : solids) {
    const Band round = heights(scene.Get(solid.name), kinds::wall);
    const Band swept{solid.spot.y - solid.shift.y + round.from, solid.spot.y + solid.shift.y + round.to};
    for (const Lane lane : allLanes) {
      const float line = BandOf(lane).Centre();
      EXPECT_TRUE(swept.to <= line + racer.from || swept.from >= line + racer.to)
          << solid.name << " from " << solid.spot.x << ", " << solid.spot.y << " on the line of lane "
          << static_cast<int>(lane);
    }
  }
}

// Where two tombs come closer than a racer is wide, the racer that its heading pushes into the notch between
// them stays there. However far the pairs of a group shift, none comes so close to another.
TEST(Race, NoTwoPairsOfTombsLeaveAGapThatARacerCannotPass) {
  Furnished race;
  const float width = ColliderOf(race.Player().object, kinds::walker)->Bounds().Size().x;
  const float radius = ColliderOf(race.CurrentScene().Get("Tomb"), kinds::wall)->GetShape().Radius();
  const std::vector<Shifting> tombs = race.Tombs();
  for (std::size_t one = 0; one < tombs.size(); ++one) {
    for (std::size_t other = one + 1; other < tombs.size(); ++other) {
      if (one / Tombs1Control::sides.size() == other / Tombs1Control::sides.size()) continue;
      // The nearest that the two come, with both shifts anywhere in their ranges.
      const Vec2 apart = (tombs[one].spot - tombs[other].spot).Abs() - tombs[one].shift - tombs[other].shift;
      const float nearest = Vec2{std::max(apart.x, 0.0f), std::max(apart.y, 0.0f)}.Length();
      EXPECT_GE(nearest - 2 * radius, width) << "tombs " << one + 1 << " and " << other + 1;
    }
  }
}

// A spiral's near half throws a racer back. A racer that ran through that half alone, as it kept to the
// middle of a lane, would run into it again and again; so each spiral stands where such a racer meets its far
// half, or neither. A player who steers by hand keeps to a line within a couple of units.
TEST(Race, NoSpiralKeepsThrowingBackARacerThatKeepsToTheMiddleOfALane) {
  Furnished race;
  const Scene& scene = race.CurrentScene();
  std::vector<Band> racer;
  for (const Collider* collider : race.Player().object.All<Collider>()) {
    if (collider->Kind().Meets(kinds::touchable)) racer.push_back(Heights(*collider));
  }
  ASSERT_FALSE(racer.empty());
  const Band forwards = Heights(scene.Get<Collider>("SpiralLeft"));
  const Band back = Heights(scene.Get<Collider>("SpiralRight"));
  const auto meets = [&](float y, Band half) {
    return std::ranges::any_of(racer,
                               [&](Band part) { return y + part.from < half.to && y + part.to > half.from; });
  };
  constexpr float byHand = 2;
  for (const Vec2 spiral : race.map.Spots("spirals")) {
    for (const Lane lane : allLanes) {
      for (float off = -byHand; off <= byHand; off += 0.25f) {
        const float y = BandOf(lane).Centre() + off - spiral.y;
        EXPECT_FALSE(meets(y, back) && !meets(y, forwards))
            << "the spiral at " << spiral.x << ", " << spiral.y << " for lane " << static_cast<int>(lane);
      }
    }
  }
}

// Thirteen seconds after it is made, a racer is immune for ten: the player from 13 s after Play, and the
// first wave of computer racers a second later.
TEST(Race, EachRacerIsImmuneForTenSecondsFromThirteenAfterItIsMade) {
  Race race;
  race.Tap("playButton");
  const Seconds play = race.game.Now();
  race.Wait(1.1s);
  auto& rival = race.CurrentScene().Get<ZombiePlayerAI>();
  // Out of everyone's reach, so that no death brings an immunity of its own.
  race.Player().object.SetPosition(offCourse);
  rival.object.SetPosition(offCourse + Vec2{0, 40});
  rival.SetMoving(false);
  // When each was last seen to turn immune, and to turn back.
  std::map<const Racer*, std::map<bool, double>> turned;
  race.WaitUntil(
      [&] {
        for (const Racer* racer : std::array<const Racer*, 2>{&race.Player(), &rival}) {
          const bool immune = racer->immunity.inmune;
          if (!turned[racer].contains(immune) || turned[racer][!immune] > turned[racer][immune])
            turned[racer][immune] = (race.game.Now() - play).count();
        }
        return false;
      },
      25s);
  for (const auto& [racer, made] : {std::pair<const Racer*, double>{&race.Player(), 0}, {&rival, 1}}) {
    EXPECT_NEAR(turned[racer][true], made + 13, race.game.FrameTime().count() + 0.01) << racer->zombieName;
    EXPECT_NEAR(turned[racer][false], made + 23, race.game.FrameTime().count() + 0.01) << racer->zombieName;
    // It blinks no more: its own colour again, on its shadow.
    EXPECT_EQ(racer->figure.zombieAnim.color, racer->zombieColor) << racer->zombieName;
    EXPECT_TRUE(racer->figure.currentShadow.enabled) << racer->zombieName;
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
  // A computer racer, which its own legs do not carry here, is thrown the same ways.
  auto& rival = *race.CurrentScene().All<ZombiePlayerAI>().front();
  rival.SetMoving(false);
  for (const auto& [half, way] : {std::pair{"SpiralLeft", 1}, {"SpiralRight", -1}}) {
    for (Racer* racer : {static_cast<Racer*>(&player), static_cast<Racer*>(&rival)}) {
      racer->body.SetVelocity({});
      Race::Lay(*racer, race.CurrentScene().Get(half));
      race.Wait(0.12s);
      EXPECT_GT(racer->body.Velocity().x * way, 2) << racer->zombieName << " in " << half;
      EXPECT_EQ(racer->body.Velocity().y, 0) << half << " pushes along the course alone";
      racer->object.SetPosition(offCourse + Vec2{0, racer->isPlayer ? 0.0f : 20.0f});
    }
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

// What the gates expect of the course is checked as the race loads: each gate where the racers' corridor
// colliders expect it, and nothing that turns or throws a racer in the last stretch before one, however far
// it may shift.
TEST(Race, RefusesACourseThatDoesNotStandWhereItsGatesExpect) {
  struct Case {
    std::string_view spot, moved, error;
  };
  Race race;
  std::ifstream real(race.game.assets / "maps" / "race.toml");
  const std::string text{std::istreambuf_iterator<char>(real), {}};
  for (const auto& [spot, moved, error] : std::initializer_list<Case>{
           {"[642, -163.5]", "[662, -163.5]", "expected gate 2 at x = 642"},
           {"[878, -203]", "[900, -203]", "expected nothing of \"spirals\" within 50 units before gate 3"},
           {"[1380, -180]", "[1486, -180]", "expected nothing of \"coffins\" within 50 units before gate 5"},
           {"[1380, -180]", "[1484, -180]", ""},
           {"[1380, -180]", "[1550, -180]", "expected nothing of \"coffins\" within 50 units before gate 5"},
           {"[1300, -168]", "[1470, -168]", "expected nothing of \"tombs\" within 50 units before gate 5"},
       }) {
    SCOPED_TRACE(moved);
    std::string changed = text;
    const auto at = changed.find(spot);
    ASSERT_NE(at, std::string::npos);
    const auto line =
        std::count(changed.begin(), changed.begin() + static_cast<std::ptrdiff_t>(at), '\n') + 1;
    const TempFolder folder;
    const auto file = folder.Write("race.toml", changed.replace(at, spot.size(), moved));
    const Map& map = race.CurrentScene().Create("MovedMap").Add<Map>(file);
    const auto build = [&] { race.CurrentScene().Create("Course").Add<Course>(map); };
    if (error.empty()) {
      EXPECT_NO_THROW(build());
    } else {
      EXPECT_THAT(build, FailsWith("race.toml:" + std::to_string(line) + ": " + std::string(error)));
    }
  }
}

TEST(Race, KeepsTheNickAndCanBeLeftThroughTheOptions) {
  Race race;
  race.Tap("nameInputField");
  race.Type("Sam");
  race.Load(sceneIndex::race);
  // The options, opened and closed before Play, give the menu back.
  race.Tap("optionsButton");
  race.Tap("optionsBackButton");
  race.Start();
  EXPECT_EQ(race.Player().zombieName, "Sam");
  for (const char* button :
       {"optionsButton", "menuButton", "quitNoButton", "optionsButton", "menuButton", "quitYesButton"})
    race.Tap(button);
  race.Wait(0.2s);
  EXPECT_EQ(race.game.SceneIndex(), sceneIndex::startMenu);
}

TEST(Race, TheStartCountdownRestsOnFourAndEndsInGo) {
  Race race;
  const Text& count = race.CurrentScene().Get<Text>("raceStartCount");
  const auto& shown =
      race.CurrentScene()
          .Create("CountdownWatch")
          .Add<StepWatch<std::string>>([&] { return count.object.IsShown() ? count.text : ""; })
          .runs;
  race.Tap("playButton");
  // Each figure comes with a beep, and "GO" with its own sound.
  std::vector<std::string> heard;
  race.WaitUntil(
      [&] {
        if (count.object.IsShown() && (heard.empty() || heard.back().find(count.text) != 0)) {
          const bool go = testing::Value(race.Sounds(), Contains("CountdownGo"));
          heard.push_back(count.text + (go ? " go" : " beep"));
        }
        return false;
      },
      12s);
  EXPECT_EQ(heard, (std::vector<std::string>{"5 beep", "4 beep", "3 beep", "2 beep", "1 beep", "GO go"}));
  ASSERT_FALSE(shown.empty());
  // Two seconds of steps before the first figure, give or take the step of Play.
  EXPECT_NEAR(shown.front().second, 100, 2);
  // The first "5" comes from the delayed call, between two steps.
  const std::vector<std::pair<std::string, int>> figures{{"5", 59}, {"4", 120}, {"3", 60},
                                                         {"2", 60}, {"1", 60},  {"GO", 60}};
  ASSERT_EQ(shown.size(), figures.size() + 2);
  EXPECT_EQ(std::vector(shown.begin() + 1, shown.end() - 1), figures);
  EXPECT_EQ(shown.back().first, "");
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

TEST(Race, TheBrainDrawsEachHeadingFromItsOwnTable) {
  Paddock paddock;
  ManagerAI& brain = paddock.brain;
  const Vec2& heading = paddock.Heading();
  // The ways that each pick sends a racer, and how many of its draws in ten, five or three go each way. Six
  // in ten of the ten-way pick's go down, and one back; two in five of the five-way pick's go steeply down;
  // the start takes each of its three ways alike.
  using Shares = std::vector<std::pair<Vec2, int>>;
  const Shares anyWay{{{1, 0.65f}, 1}, {{1, 0}, 1},     {{-0.2f, -0.65f}, 1}, {{1, 0.55f}, 1},
                      {{1, 0.2f}, 1},  {{1, -0.2f}, 1}, {{1, -0.55f}, 2},     {{1, -0.65f}, 2}};
  const Shares forwards{{{1, 0}, 1}, {{1, 0.2f}, 1}, {{1, -0.2f}, 1}, {{0.7f, -0.7f}, 2}};
  const Shares offTheMark{{{1, 0}, 1}, {{1, 0.2f}, 1}, {{1, -0.2f}, 1}};
  const auto ways = [](const Shares& shares) {
    std::vector<Vec2> all;
    for (const auto& [way, share] : shares) all.push_back(way);
    return all;
  };
  for (const auto& [pick, shares] : {std::pair{&ManagerAI::GenerateRandomMoveDirection, anyWay},
                                     {&ManagerAI::StartMovementRandom, forwards},
                                     {&ManagerAI::RaceStartMovement, offTheMark}}) {
    constexpr int draws = 2000;
    std::map<std::pair<float, float>, int> drawn;
    for (int draw = 0; draw < draws; ++draw) {
      (brain.*pick)();
      ++drawn[{heading.x, heading.y}];
    }
    int whole = 0;
    for (const auto& [way, share] : shares) whole += share;
    ASSERT_EQ(drawn.size(), shares.size());
    for (const auto& [way, share] : shares) {
      EXPECT_NEAR(static_cast<double>(drawn[{way.x, way.y}]) / draws, static_cast<double>(share) / whole,
                  0.03)
          << way.x << ", " << way.y;
    }
  }

  // Each ten-way pick asks for a five-way one two seconds later, and the start comes 9.5 s after it is asked.
  paddock.Heading() = marker;
  paddock.Wait(1.95s);
  EXPECT_EQ(heading, marker);
  paddock.Wait(0.1s);
  EXPECT_THAT(ways(forwards), Contains(heading));
  brain.StartMovement();
  paddock.Heading() = marker;
  paddock.Wait(9.45s);
  EXPECT_EQ(heading, marker);
  paddock.Wait(0.1s);
  EXPECT_THAT(ways(offTheMark), Contains(heading));

  // A purple racer gets the brain's last heading back, whatever the tables wrote since.
  const Vec2 last = heading;
  paddock.racer.states.ChangeToPurple();
  paddock.Wait(0.3s);
  paddock.Heading() = marker;
  brain.RaceStartMovement();
  EXPECT_EQ(heading, last);
}

TEST(Race, TheCorridorsLeaveAPurpleRacerToItsBrainButTheLastStretchDoesNot) {
  Paddock paddock;
  ZombiePlayerAI& racer = paddock.racer;
  paddock.Manager().course.randomCorridor.fill(0);
  racer.ChangeColorTo(Team::Cyan);
  const auto steeredAt = [&](Vec2 spot) {
    racer.object.SetPosition(spot);
    paddock.Heading() = marker;
    paddock.Wait(0.15s);
    return paddock.Heading();
  };
  EXPECT_EQ(steeredAt({290, -150}), headings::horizontalRight);
  // The last corridor's exit keeps a cyan racer in the middle straight, and the last stretch lifts it.
  EXPECT_EQ(steeredAt({1700, -165}), headings::topRight2);
  racer.states.ChangeToPurple();
  EXPECT_EQ(steeredAt({290, -150}), marker);
  EXPECT_EQ(steeredAt({1700, -130}), headings::rightDown2);
}

TEST(Race, ATreeTurnsAComputerRacerSomeWayForwardsWhenItBumpsIntoIt) {
  using namespace headings;
  Paddock paddock;
  ZombiePlayerAI& racer = paddock.racer;
  racer.SetMoving(true);
  AddArea(paddock.CurrentScene(), "Tree", Tag::Tree, kinds::wall, offCourse + Vec2{6, 0},
          Shape::Circle(1.6f));
  // Straight at the tree, and in no table.
  constexpr Vec2 atTheTree{1.5f, 0};
  for (int bump = 0; bump < 12; ++bump) {
    racer.object.SetPosition(offCourse);
    racer.body.SetVelocity({});
    paddock.Heading() = atTheTree;
    ASSERT_TRUE(paddock.WaitUntil([&] { return paddock.Heading() != atTheTree; }, 1s)) << "bump " << bump;
    EXPECT_THAT((std::vector{horizontalRight, topRight1, rightDown1, verticalDownPos3}),
                Contains(paddock.Heading()));
    // Resting against it, and moving off it, turn nothing.
    racer.body.SetVelocity({});
    paddock.Heading() = {};
    paddock.Wait(0.2s);
    EXPECT_EQ(paddock.Heading(), Vec2{}) << "bump " << bump;
  }
}

// A wall turns a computer racer when it meets it, and again whenever a pick sends the racer square into it.
TEST(Race, AWallTurnsAComputerRacerAlongItAndDoesNotLetItPushSquareIntoIt) {
  using namespace headings;
  Paddock paddock;
  ZombiePlayerAI& racer = paddock.racer;
  racer.SetMoving(true);
  for (const auto& [tag, along] :
       {std::pair{Tag::AIWallDown, verticalTopPos}, {Tag::AIWallTop, verticalDownPos}}) {
    SCOPED_TRACE(NameOf(tag));
    Object& wall =
        AddArea(paddock.CurrentScene(), "Wall", tag, kinds::wall, offCourse + Vec2{4, 0}, Shape::Box({1, 60}))
            .object;
    racer.object.SetPosition(offCourse);
    racer.body.SetVelocity({});
    paddock.Heading() = horizontalRight;
    ASSERT_TRUE(paddock.WaitUntil([&] { return paddock.Heading() == along; }, 1s));
    for (const auto& [pick, turned] : {std::pair{horizontalRight, along}, {rightDown1, rightDown1}}) {
      paddock.Heading() = pick;
      paddock.Wait(0.1s);
      EXPECT_EQ(paddock.Heading(), turned) << pick.x << ", " << pick.y;
    }
    wall.Destroy();
    paddock.Frame();
  }
}

TEST(Race, ATwisterFreezesAComputerRacerForItsTimeAndLeavesThePlayerAlone) {
  Race race;
  race.Start();
  auto& rival = race.CurrentScene().Get<ZombiePlayerAI>();
  ZombiePlayer& player = race.Player();
  const auto twister = [&](Vec2 at) -> Object& {
    return AddArea(race.CurrentScene(), "Twister", Tag::Twister, kinds::touchable, at, Shape::Circle(2.2f))
        .object;
  };
  Race::Lay(player, twister(offCourse + Vec2{0, 40}));
  Race::Lay(rival, twister(offCourse));
  ASSERT_TRUE(race.WaitUntil([&] { return !rival.mover->enabled; }, 0.1s));
  const Seconds frozen = race.game.Now();
  const Vec2 iced = rival.object.Position();
  EXPECT_EQ(rival.body.Velocity(), Vec2{});
  EXPECT_EQ(race.Count("IceCube"), 1);
  ASSERT_TRUE(race.WaitUntil([&] { return rival.mover->enabled; }, 7s));
  EXPECT_NEAR((race.game.Now() - frozen).count(), 6.3, (physicsStep + race.game.FrameTime()).count());
  EXPECT_EQ(rival.object.Position(), iced);
  EXPECT_TRUE(player.mover->enabled);
  EXPECT_FALSE(player.states.frostOnlyOneTime);
}

TEST(Race, TheEndLineStopsThePlayerASecondLaterAndAComputerRacerAtOnceEachTime) {
  Race race;
  race.Start();
  const Object& line = race.CurrentScene().Get("EndLine");
  ZombiePlayer& player = race.Player();
  auto& rival = race.CurrentScene().Get<ZombiePlayerAI>();
  // Neither can eat the other on the line.
  rival.ChangeColorTo(*TeamOf(player.zombieColor));
  Race::Lay(player, line);
  const Seconds crossed = race.game.Now();
  ASSERT_TRUE(race.WaitUntil([&] { return !player.mover->enabled; }, 2s));
  EXPECT_NEAR((race.game.Now() - crossed).count(), 1, (physicsStep + race.game.FrameTime()).count());
  EXPECT_TRUE(race.Manager().endRace);

  for (int crossing = 0; crossing < 2; ++crossing) {
    rival.SetMoving(true);
    rival.object.SetPosition(offCourse);
    race.Frame();
    Race::Lay(rival, line);
    rival.body.SetVelocity({10, 0});
    EXPECT_TRUE(race.WaitUntil([&] { return !rival.mover->enabled; }, race.game.FrameTime())) << crossing;
    EXPECT_TRUE(rival.raceEndAI);
    EXPECT_TRUE(race.Manager().endRaceAI);
    // It coasts to a stop, whatever its brain says.
    race.Wait(3s);
    EXPECT_LT(rival.body.Velocity().Length(), 0.1f);
    EXPECT_FALSE(rival.mover->enabled);
  }
}

TEST(Race, ThePlayerRacesUpAndDownWithFourFifthsOfItsPushSideways) {
  Race race;
  ZombiePlayer& player = race.Solo();
  const auto& controller = player.object.Get<PlayerController>();
  // Facing right for a while, so that no turn push comes in between.
  race.game.input.axes = {1, 0};
  race.Wait(1s);
  for (const auto& [axes, push] : std::initializer_list<std::pair<Vec2, Vec2>>{
           {{1, 0}, {1, 0}},
           {{0, 1}, {0, 0.8f}},
           {{0, -1}, {0, -0.8f}},
           // A slant keeps its length up to 1, and is cut down to 1 beyond.
           {{0.70710678f, 0.70710678f}, {0.70710678f, 0.56568542f}},
           {{1, 1}, {0.78086881f, 0.62469505f}},
       }) {
    player.object.SetPosition(offCourse);
    player.body.SetVelocity({});
    race.game.input.axes = axes;
    race.Frame();
    EXPECT_NEAR(controller.MoveVector.x, push.x, 1e-5f) << axes.x << ", " << axes.y;
    EXPECT_NEAR(controller.MoveVector.y, push.y, 1e-5f) << axes.x << ", " << axes.y;
    // Nothing else holds it back up and down.
    const Vec2 way = player.body.Velocity().Normalized();
    EXPECT_NEAR(way.x, push.Normalized().x, 1e-4f) << axes.x << ", " << axes.y;
    EXPECT_NEAR(way.y, push.Normalized().y, 1e-4f) << axes.x << ", " << axes.y;
  }
}

TEST(Race, TheCameraDrawsBackForFiveSecondsFromPlayAndThenClosesInAsFast) {
  Race race;
  const FollowCamera& camera = race.CurrentScene().Get<FollowCamera>("FollowCamera");
  const float start = camera.orthographicSize;
  // In tenths of a unit a step.
  const auto& changes = race.CurrentScene()
                            .Create("ZoomWatch")
                            .Add<StepWatch<int>>([&, last = start]() mutable {
                              const float change =
                                  camera.orthographicSize - std::exchange(last, camera.orthographicSize);
                              return static_cast<int>(std::lround(change * 10));
                            })
                            .runs;
  race.Tap("playButton");
  race.Wait(12s);
  ASSERT_EQ(changes.size(), 4);
  EXPECT_EQ(changes[0].first, 0);
  EXPECT_EQ(changes[1].first, 1);
  EXPECT_NEAR(changes[1].second * physicsStep.count(), 5, (physicsStep + race.game.FrameTime()).count());
  EXPECT_EQ(changes[2].first, -1);
  EXPECT_NEAR(changes[2].second, changes[1].second + (start - 20) * 10, 1);
  EXPECT_EQ(changes[3].first, 0);
  EXPECT_EQ(camera.orthographicSize, 20);
}

TEST(Race, EveryRacerStartsNearTheSpotOfItsColourAndThePlayerNearer) {
  Race race;
  // How far from its spot each kind has been found, along each axis.
  std::map<bool, Vec2> farthest;
  // Ten starts place 390 computer racers, and the player needs twice as many starts for as sure a spread.
  for (int start = 0; start < 20; ++start) {
    race.Load(sceneIndex::race);
    race.Tap("playButton");
    const Course& course = race.Manager().course;
    std::set<const Racer*> placed;
    const auto placeAll = [&] {
      for (const Racer* racer : race.CurrentScene().All<Racer>()) {
        if (!placed.insert(racer).second) continue;
        const Vec2 off = (racer->object.Position() - course.StartSpot(*TeamOf(racer->zombieColor))).Abs();
        Vec2& far = farthest[racer->isPlayer];
        far = {std::max(far.x, off.x), std::max(far.y, off.y)};
      }
      return placed.size() == (start < 10 ? RaceManager::computerRacers + 1 : 1);
    };
    ASSERT_TRUE(race.WaitUntil(placeAll, 4.5s));
  }
  // They come close to the edges of each kind's square.
  for (const auto& [isPlayer, spread] : {std::pair{true, 5.0f}, {false, 7.0f}}) {
    const Vec2 far = farthest[isPlayer];
    for (const float off : {far.x, far.y}) {
      EXPECT_LE(off, spread) << (isPlayer ? "the player" : "a computer racer");
      EXPECT_GT(off, 0.6f * spread) << (isPlayer ? "the player" : "a computer racer");
    }
  }
}

TEST(Race, ATurnGivesHalfASecondOfPushesThatTheFramesBeforeItArm) {
  Race race;
  race.Tap("playButton");
  ZombiePlayer& player = race.Player();
  // Both pushes start spent, so facing left as it starts, it gets none, standing or moving.
  EXPECT_FALSE(race.WaitUntil([&] { return player.body.Velocity() != Vec2{}; }, 2s));
  player.object.SetPosition(offCourse);
  // So that a push shows whole, however many steps a frame takes.
  player.body.SetDrag(0);
  const float push = 22 * static_cast<float>(physicsStep.count()) / player.body.Mass();
  const double frame = race.game.FrameTime().count();
  // Holds it to one way, and gives the times from the turn at which its pushes that way showed. A push
  // shows in the frame after the one that gave it.
  const auto face = [&](float way, Seconds time) {
    std::vector<double> pushes;
    const Seconds turn = race.game.Now();
    race.WaitUntil(
        [&] {
          const float gained = player.body.Velocity().x - way;
          const double since = (race.game.Now() - turn).count();
          if (since > 0 && std::abs(gained) > push / 2) {
            EXPECT_NEAR(std::abs(gained), push, 1e-4f);
            if (gained * way > 0) {
              pushes.push_back(since);
            } else {
              EXPECT_LT(since, 1.5 * frame) << "only the last push of the other way can show";
            }
          }
          player.body.SetVelocity({way, 0});
          return false;
        },
        time);
    return pushes;
  };
  EXPECT_THAT(face(-1, 1s), testing::IsEmpty());
  // After a second one way, the turn pushes at once and in every frame of the next half second.
  for (const auto& [way, time] : {std::pair{1.0f, 1.0s}, {-1.0f, 0.2s}}) {
    const std::vector<double> pushes = face(way, time);
    ASSERT_FALSE(pushes.empty());
    EXPECT_LE(pushes.front(), 2 * frame + 1e-6) << way;
    EXPECT_NEAR(pushes.back(), std::min(0.5, static_cast<double>(time.count())), 2 * frame) << way;
    EXPECT_NEAR(pushes.back() - pushes.front(), frame * static_cast<double>(pushes.size() - 1), 1e-6) << way;
  }
  // A turn after less than half a second has no push of its own: only the frames of the other way push it,
  // each half a second after it.
  const std::vector<double> pushes = face(1, 1s);
  ASSERT_FALSE(pushes.empty());
  EXPECT_NEAR(pushes.front(), 0.5 - 0.2, 2 * frame);
  EXPECT_NEAR(pushes.back(), 0.5, 2 * frame);
}

}  // namespace
}  // namespace morvane
