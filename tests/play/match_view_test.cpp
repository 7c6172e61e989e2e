/*
 * Plays short matches on the game's own clock and compares what comes out with tables of expected
 * numbers: camera sizes, steering under poison, drawing order, and the speed, mass and collider
 * shapes that go with a level. MatchView is the shared rig. A test changes the player or the rival
 * through it, lets game time run with Wait or Until, then reads the result back from the live
 * objects. Durations are worked out as a number of physics steps, so a camera rate changed in the
 * game has to be changed in the divisors here too. GrowTo can only raise a level, so the loops
 * climb from 1 and build a new MatchView for another scene.
 */
#include <map>
#include <set>

#include "arena/rival/zombie_main_aisp.h"
#include "domination/zombie_main_aisp_domination.h"
#include "play/arena_play.h"
#include "shared/collider_kinds.h"
#include "shared/depth.h"
#include "shared/zombie/zombie_effects.h"

namespace morvane {
namespace {

/// The follow camera's size at each level.
constexpr std::array<float, topLevel> zoomOfLevel{16, 16.5f, 17.5f, 18.5f, 23, 21.5f, 23,
                                                  25, 26,    27,    28,    29, 29.5f};

/// The player and one rival, alone, in a classic match.
struct MatchView : ArenaPlay {
  // The body runs after the base class and the members below are set up, so the references to the
  // player and the first rival are taken before the field is cleared.
  explicit MatchView(int index = sceneIndex::graves) : ArenaPlay(index) { ClearTheField(); }

  float Size() const { return camera.orthographicSize; }
  /// The game time that passes until the condition holds.
  Seconds Until(const std::function<bool()>& condition, Seconds atMost) {
    // A timeout marks the test as failed but does not stop it, since an ASSERT cannot be used in a
    // function that returns a value. The caller then gets the whole time waited, and its own
    // comparison usually fails as well.
    const Seconds start = game.Now();
    EXPECT_TRUE(WaitUntil(condition, atMost));
    return game.Now() - start;
  }
  // Climbs by feeding kills one at a time, so the game's own level-up runs for each level passed
  // on the way. A level at or below the present one changes nothing.
  void GrowTo(int level) {
    while (player.zombieLevel < level) player.AddKill();
  }
  /// The rival's own level-up, from the level below.
  void RaiseRivalTo(int level) {
    // The level is written directly and only the last step is earned: for level 9 the rival is put
    // at 8 with 2 kills, and TestKills does the rest. It can therefore jump from any level to any
    // other, unlike GrowTo.
    rival.zombieAI->playerFar = false;
    rival.zombieLevel = level - 1;
    rival.kills = 2;
    rival.object.Get<ZombieMainAISP>().TestKills();
  }

  /// Where the player's ground point sits on it.
  Vec2 PlayerFeet() const { return player.order->GroundPosition() - player.object.Position(); }

  // Members are set up in the order they are declared, so the player has to stay above the
  // controller, which is looked up on the player's object.
  ArenaPlayer& player = Player();
  ArenaRival& rival = *Rivals().front();
  FollowCamera& camera = CurrentScene().Get<FollowCamera>("FollowCamera");
  ControllerSP& controller = player.object.Get<ControllerSP>();
  /// What a glide may take beyond its own steps: the step under way, and the frame that shows it.
  const double slack = (physicsStep + game.FrameTime()).count();
};

// The distance between the points is compared, not each coordinate, so a table entry that is off
// by 0.01 on one axis already fails.
bool Near(Vec2 a, Vec2 b) { return (a - b).Length() < 1e-4f; }

/// The game time of so many physics steps.
double Steps(float steps) { return steps * physicsStep.count(); }

// The start size is read before the level changes, because the expected time depends on the
// distance. From level 1 to 2 it is 0.5 / 0.05 = 10 steps, from 4 to 5 it is 4.5 / 0.05 = 90, and
// from 5 to 6 the size falls from 23 to 21.5, so one step is expected.
TEST(FollowCamera, EachLevelGlidesOutToItsOwnSizeOrCutsStraightInToIt) {
  MatchView view;
  EXPECT_EQ(view.Size(), zoomOfLevel[0]);
  for (int level = 2; level <= topLevel; ++level) {
    const float from = view.Size(), to = zoomOfLevel[level - 1];
    view.GrowTo(level);
    // 0.05 a step outwards; inwards the first step already passes the size.
    const double glide = to > from ? Steps((to - from) / 0.05f) : Steps(1);
    // The sizes are compared with ==, so the glide has to land on the level's size exactly. A
    // camera that stopped a fraction short or past it would run into the 5 s limit.
    EXPECT_NEAR(view.Until([&] { return view.Size() == to; }, 5s).count(), glide, view.slack)
        << "level " << level;
    // A further half second shows that the camera rests there and does not creep on after first
    // touching the size.
    view.Wait(0.5s);
    EXPECT_EQ(view.Size(), to) << "level " << level;
  }
}

TEST(FollowCamera, AShotWidensTheViewForFiveSecondsAndAnotherWhileItNarrowsWidensItAgainAtOnce) {
  MatchView view;
  const auto widest = [&] { return view.Size() == 92.5f; };
  // Taken before the shot, because the five seconds include the time spent widening and do not
  // start at the widest point.
  const Seconds shot = view.game.Now();
  view.controller.ChangeCameraShot();
  // The way out is 76.5 units at 0.75 a step, which makes 102 steps.
  EXPECT_NEAR(view.Until(widest, 5s).count(), Steps((92.5f - 16) / 0.75f), view.slack);
  const auto narrowing = [&] { return view.Size() < 92.5f; };
  ASSERT_TRUE(view.WaitUntil(narrowing, 5s));
  EXPECT_NEAR((view.game.Now() - shot).count(), 5, view.slack) << "it holds five seconds from the shot";
  // One second of narrowing takes the view well away from 92.5, so the next shot has a distance to
  // cover. Reaching the widest size within the slack shows that it jumps there, where the first
  // shot glided.
  view.Wait(1s);
  view.controller.ChangeCameraShot();
  EXPECT_LE(view.Until(widest, 1s).count(), view.slack);

  const Seconds again = view.game.Now();
  ASSERT_TRUE(view.WaitUntil(narrowing, 6s));
  EXPECT_NEAR((view.game.Now() - again).count(), 5, view.slack);
  // The way back is slower to start but quicker to run: the same 76.5 units at 0.9 a step make 85
  // steps, ending exactly on the size of level 1.
  EXPECT_NEAR(view.Until([&] { return view.Size() == 16; }, 5s).count(), Steps((92.5f - 16) / 0.9f),
              view.slack);

  // From 16 to 16.5 at 0.05 a step is 10 steps, the ordinary glide of a level-up, so nothing of
  // the shot's rates is left over.
  view.GrowTo(2);
  EXPECT_NEAR(view.Until([&] { return view.Size() == 16.5f; }, 1s).count(), Steps(10), view.slack)
      << "the level's zoom works again";
}

TEST(FollowCamera, DeathShowsTheEaterAtItsLevelsSizeAndARespawnCutsBackToTheFirst) {
  MatchView view;
  // The two levels are chosen to have different sizes, 29 for level 12 and 26 for level 9, so the
  // camera's size tells whose level it follows.
  view.GrowTo(12);
  view.RaiseRivalTo(9);
  ASSERT_TRUE(view.WaitUntil([&] { return view.Size() == 29; }, 10s));
  // The colours have to differ for the touch to kill. The rival is the eater here although its
  // level is the lower one.
  view.player.ChangeColorTo(Team::Red);
  view.rival.ChangeColorTo(Team::Cyan);
  view.Touch(view.rival.object, view.player.object);
  ASSERT_TRUE(view.player.death);
  EXPECT_EQ(view.camera.follow.Get(), &view.rival.object);
  // Checked without any wait after the touch, so the size has to be cut to 26 at once. A glide
  // from 29 would still be under way.
  EXPECT_EQ(view.Size(), 26);
  view.Wait(2s);
  EXPECT_EQ(view.Size(), 26) << "the dead do not zoom";

  ASSERT_TRUE(view.WaitUntil([&] { return !view.player.death; }, 15s)) << "the offer to continue runs out";
  EXPECT_EQ(view.player.zombieLevel, 1);
  EXPECT_LE(view.Until([&] { return view.Size() == 16; }, 1s).count(), view.slack);
  EXPECT_EQ(view.camera.follow.Get(), &view.player.object);
}

TEST(PlayerMover, PoisonTurnsTheSteeringRoundForNineSecondsAndTheZombieWalksEitherWay) {
  // When a half-second push begins, counted from the dart, and whether the zombie is poisoned all through it.
  for (const auto& [from, poisoned] : {std::pair{0.0s, true}, {8.45s, true}, {9.05s, false}}) {
    // The pushes lie on both sides of the nine-second mark: the one from 8.45 s ends at 8.95 s,
    // still poisoned, and the one from 9.05 s begins just after the poison has worn off.
    SCOPED_TRACE(testing::Message() << "from " << from.count() << " s");
    MatchView view;
    view.player.ChangeColorTo(Team::Red);
    view.player.object.Get<ClassicStates>().StartPoison();
    view.Wait(from);
    // Read after the wait, so that only movement during the push is counted.
    const Vec2 start = view.player.object.Position();
    view.game.input.axes = {1, 1};
    view.Wait(0.5s);
    // Poisoned movement is turned round before it is measured, which lets one pair of checks serve
    // both cases: up and to the right is positive either way.
    const Vec2 way = (view.player.object.Position() - start) * (poisoned ? -1.0f : 1.0f);
    EXPECT_GT(way.x, 1);
    EXPECT_GT(way.y, 0.5f);
    EXPECT_EQ(view.player.object.layer, poisoned ? Layer::Poisoned : Layer::Red) << "eaten by anyone";
    EXPECT_EQ(view.player.figure.zombieAnimator.StateName(), "walk");
  }
}

TEST(DepthSorting, AHalfwayHeightGoesToTheEvenNeighbour) {
  // These values fit -54 minus the height rounded to the nearest whole number, with halves going
  // to the even one. So 1.5 and 2.5 both round to 2 and give -56, where rounding halves away from
  // zero would give -57 for 2.5.
  for (const auto& [height, order] : std::to_array<std::pair<float, int>>(
           {{-0.5f, -54}, {1.5f, -56}, {2.5f, -56}, {-2.5f, -52}, {0.49f, -54}, {3.51f, -58}, {-7.6f, -46}}))
    EXPECT_EQ(DepthOrder(height), order) << height;
}

TEST(DepthSorting, EveryZombieIsDrawnByTheHeightOfItsFeetOnItsOwnPeriodWithItsCompanionsAroundIt) {
  struct Row {
    float height;
    int level, order;
  };
  // Each row's order differs from the one before, so that each refresh shows.
  constexpr auto rows =
      std::to_array<Row>({{3.2f, 1, -57}, {3.6f, 5, -58}, {3.4f, 6, -57}, {-7.3f, 9, -47}, {12.7f, 13, -67}});
  MatchView view;
  for (ArenaZombie* zombie : std::array<ArenaZombie*, 2>{&view.player, &view.rival}) {
    // The player's order is refreshed more often than a rival's, so each has its own period to be
    // timed against.
    const Seconds period = zombie->isPlayer ? 0.075s : 0.2s;
    Figure& figure = zombie->figure;
    // Only the player has a ring.
    const int shadow = figure.currentShadow.sortingOrder, ring = figure.ring ? figure.ring->sortingOrder : 0;
    for (const Row& row : rows) {
      const int order = row.order;
      SCOPED_TRACE(testing::Message() << (zombie->isPlayer ? "player" : "rival") << " at " << row.height);
      // The level is set by hand and the form put on directly, so no kills are needed and the rows
      // may use any levels.
      zombie->zombieLevel = row.level;
      zombie->Wear(zombie->LevelForm());
      // Moves by the difference between the wanted height and the present ground point. This has
      // to follow the change of form, because the ground point shifts with the form worn.
      zombie->object.MoveBy(Vec2{0, row.height - zombie->order->GroundPosition().y});
      const Seconds refresh = view.Until([&] { return figure.zombieAnim.sortingOrder == order; }, 1s);
      // The first row starts at an unknown point within a period, so its time says nothing. Each
      // later row starts just as a refresh has shown, and so has to wait a full period, plus a
      // frame at most.
      if (&row != &rows.front()) {
        EXPECT_GT(refresh, period);
        EXPECT_LE(refresh, period + view.game.FrameTime());
      }
      // At order -57 the name is drawn at -57, the halo at -56 in front of it and the trail at -58
      // behind it.
      EXPECT_EQ(zombie->order->sortingOrderAsigned, order);
      EXPECT_EQ(figure.zombieNameText.sortingOrder, order);
      EXPECT_EQ(zombie->effects->halo.sortingOrder, order + 1);
      EXPECT_EQ(zombie->effects->zombieTrail.sortingOrder, order - 1);
      // The player's shadow and ring lie on the ground; a big rival's shadow is drawn just behind it.
      EXPECT_EQ(figure.currentShadow.sortingOrder, zombie->isPlayer ? shadow : order - int{row.level >= 6});
      // The ring has to keep the order it had before the first row. A rival has none, so 0 is
      // compared with 0.
      EXPECT_EQ(figure.ring ? figure.ring->sortingOrder : 0, ring);
    }
  }
}

TEST(DepthSorting, TheFeetAndThePlayersRingSitWhereEachLevelAndFacingPutsThem) {
  // The feet and both ring positions are offsets from the zombie, one row for each level, so where
  // it stands in the arena does not matter.
  struct Row {
    Vec2 feet, ringRight, ringLeft, ringScale;
  };
  const std::array<Row, topLevel> rows{{
      {{0, -2.85f}, {0, -2.85f}, {0, -2.85f}, {1, 1}},
      {{0.27f, -2.8f}, {0.27f, -3.31f}, {0.27f, -3.31f}, {1.25f, 1}},
      {{1.83f, -3.7f}, {1.06f, -3.98f}, {1.67f, -4}, {2, 1.5f}},
      {{1.87f, -5.62f}, {-0.62f, -6.08f}, {1.55f, -6.08f}, {2.7f, 2.3f}},
      {{-0.83f, -6.44f}, {-1.54f, -7.06f}, {2.91f, -7.06f}, {3.5f, 3}},
      {{0, -7.34f}, {0, -7.97f}, {0, -7.97f}, {3.8f, 3.3f}},
      {{0, -5.53f}, {0.5f, -8.19f}, {-0.51f, -8.19f}, {4, 3.4f}},
      {{-1.1f, -4.8f}, {-1.1f, -8.32f}, {-1.1f, -8.32f}, {4.5f, 4}},
      {{-1.1f, -4.8f}, {-2.95f, -9.1f}, {0.65f, -9.41f}, {4.7f, 4.2f}},
      {{-1.1f, -4.8f}, {-2.49f, -10.4f}, {0.9f, -10.2f}, {5, 4.5f}},
      {{-1.1f, -4.8f}, {-1.9f, -10.4f}, {2.47f, -10.4f}, {5.2f, 4.5f}},
      {{2, -9.6f}, {-1.9f, -10.4f}, {2.47f, -10.4f}, {5.8f, 4.7f}},
      {{2, -9.6f}, {-3.1f, -7.71f}, {-1, -7.71f}, {6.1f, 5}},
  }};
  // In the laboratory the player's top level stands as its twelfth does.
  for (const bool laboratory : {false, true}) {
    SCOPED_TRACE(laboratory ? "in the laboratory" : "in the graveyard");
    MatchView view(laboratory ? sceneIndex::domination : sceneIndex::graves);
    ArenaPlayer& player = view.player;
    const Object& ring = player.figure.ring->object;
    // Holds the addresses of sprites. A form that reused the sprite of an earlier level would add
    // nothing, and the count at the end would fall short of topLevel.
    std::set<const Sprite*> looks;
    for (int level = 1; level <= topLevel; ++level) {
      SCOPED_TRACE(testing::Message() << "level " << level);
      const Row& row = rows[level - 1];
      const Row& players = laboratory && level == topLevel ? rows[level - 2] : row;
      view.GrowTo(level);
      looks.insert(player.figure.zombieAnimator.CurrentSprite());
      // In the graveyard the player's top level is the one place where player and rival part: the
      // player's feet are at -8.6, the rival's at the -9.6 of the table.
      const Vec2 playerFeet = level == topLevel && !laboratory ? Vec2{2, -8.6f} : players.feet;
      EXPECT_TRUE(Near(view.PlayerFeet(), playerFeet));
      if (!laboratory) {
        view.RaiseRivalTo(level);
        EXPECT_TRUE(Near(view.rival.order->GroundPosition() - view.rival.object.Position(), row.feet));
      }
      EXPECT_TRUE(Near(ring.scale, players.ringScale));
      for (const bool right : {true, false}) {
        // The ring moves with the facing, so the player is steered each way and given 0.2 s to
        // turn before the ring is read.
        view.game.input.axes = {right ? 1.0f : -1.0f, 0};
        view.Wait(0.2s);
        EXPECT_TRUE(Near(ring.LocalPosition(), right ? players.ringRight : players.ringLeft))
            << "facing right " << right;
      }
    }
    EXPECT_EQ(looks.size(), topLevel) << "each level a form of its own";
  }
}

TEST(Forms, EachLevelPushesWithItsOwnForceAndTouchesWithItsOwnBody) {
  struct Row {
    float speed, turboMass;
    Vec2 boxOffset, boxSize, circleOffset;
    float radius;
    Vec2 spriteScale;
  };
  // Facing right, as Spookid and as a boy rival.
  const std::array<Row, topLevel> players{{
      {37, 0.5f, {0.18f, -2.3f}, {1.7f, 1.7f}, {-0.14f, 1}, 1.35f, {2.1f, 2.1f}},
      {39, 0.485f, {0.3f, -3.1f}, {2.2f, 1.2f}, {-0.14f, 1}, 1.35f, {2.18f, 2.18f}},
      {41, 0.495f, {1, -4}, {3.4f, 1.1f}, {1.24f, 0.5f}, 1.35f, {2.3f, 2.3f}},
      {43, 0.505f, {-0.32f, -6.03f}, {5.92f, 1.8f}, {-0.05f, -1.5f}, 2.25f, {2.3f, 2.3f}},
      {44, 0.515f, {-1.53f, -6.8f}, {6, 2.8f}, {-1.21f, -4.46f}, 1.9f, {2.3f, 2.3f}},
      {45, 0.525f, {0, -7.4f}, {5.7f, 2.8f}, {0, -4.2f}, 2.9f, {3.2f, 3.2f}},
      {46, 0.535f, {0, -7.7f}, {6.9f, 2.8f}, {0, -3.1f}, 3.3f, {3.4f, 3.4f}},
      {46.5f, 0.545f, {-1.1f, -7.4f}, {7.1f, 3.8f}, {0, -3.2f}, 3.8f, {3.5f, 3.5f}},
      {47, 0.545f, {-1.15f, -8.11f}, {8.1f, 3}, {0, -3.3f}, 3.8f, {4, 4}},
      {47.5f, 0.545f, {-1.95f, -9.25f}, {9.45f, 3.8f}, {0, -3}, 3.8f, {4.3f, 4.3f}},
      {47.8f, 0.545f, {-1.82f, -7.6f}, {9.21f, 5}, {-1.8f, -2.5f}, 3.8f, {4.5f, 4.5f}},
      {50, 0.545f, {-1.82f, -9.25f}, {9.21f, 4.5f}, {-1.8f, -2.4f}, 3.8f, {3.3f, 3.3f}},
      {50.5f, 0.545f, {-1.82f, -9.25f}, {9.21f, 4.5f}, {-1.8f, -2.4f}, 3.8f, {3.6f, 3.6f}},
  }};
  const std::array<Row, topLevel> rivals{{
      {37, 0.52f, {0.18f, -2.3f}, {1.7f, 1.7f}, {-0.14f, 1}, 1.35f, {2.1f, 2.1f}},
      {38, 0.488f, {0.3f, -3.1f}, {2.2f, 1.2f}, {-0.14f, 1}, 1.35f, {2.1f, 2.1f}},
      {40, 0.498f, {1, -4}, {3.4f, 1.1f}, {-0.14f, 1}, 1.35f, {2.3f, 2.3f}},
      {42, 0.508f, {0.5f, -5.75f}, {4.7f, 2}, {-0.05f, -1.5f}, 2.25f, {2.3f, 2.3f}},
      {43, 0.518f, {1.3f, -7.4f}, {6.8f, 2.8f}, {0, -2.5f}, 2.45f, {2.3f, 2.3f}},
      {44, 0.528f, {0, -7.4f}, {6.7f, 2.8f}, {0, -2.8f}, 2.65f, {3.2f, 3.2f}},
      {45, 0.538f, {0, -7.7f}, {6, 2.8f}, {0, -3.1f}, 2.85f, {3.4f, 3.4f}},
      {45.5f, 0.548f, {-1.1f, -7.4f}, {7.3f, 3.6f}, {0, -3.2f}, 3.3f, {3.5f, 3.5f}},
      {46, 0.548f, {-0.05f, -8.5f}, {8.4f, 3}, {0, -3.3f}, 3.3f, {3.8f, 4}},
      {46.5f, 0.548f, {-0.05f, -8.5f}, {8.4f, 3}, {0, -3.3f}, 3.3f, {4.3f, 4.3f}},
      {47, 0.548f, {0, -10.2f}, {11.4f, 3.8f}, {0, -3.4f}, 3.3f, {4.5f, 4.5f}},
      {47.5f, 0.548f, {0, -10.2f}, {11.4f, 4.2f}, {0, -3.3f}, 3, {3.3f, 3.3f}},
      {48, 0.548f, {0, -10.2f}, {11.4f, 4.2f}, {0, -3.3f}, 3, {3.6f, 3.6f}},
  }};
  // The laboratory's forms are the same for the player and the rivals but for these.
  constexpr std::array<float, topLevel> laboratorySpeeds{37,    38, 39,    40, 40.5f, 41, 42,
                                                         42.5f, 43, 43.5f, 44, 44.5f, 45};
  // The row is taken by value, so the changes for the laboratory stay out of the graveyard tables.
  const auto inLaboratory = [&](Row row, int level, bool isPlayer) {
    row.speed = laboratorySpeeds[level - 1];
    if (level == 5) row.radius = 3;
    // At level 5 the player differs in the circle's offset and a rival in the box's, while the
    // larger radius above applies to both.
    if (level == 5)
      (isPlayer ? row.circleOffset : row.boxOffset) = isPlayer ? Vec2{-1.21f, -3} : Vec2{1.3f, -4.4f};
    if (level == topLevel && !isPlayer) row.spriteScale = {3.3f, 3.3f};
    return row;
  };
  struct Left {
    Vec2 boxOffset, boxSize, circleOffset;
  };
  // The player's forms that stand otherwise when they face left.
  const std::map<int, Left> playerFacingLeft{{3, {{2, -3.74f}, {3.7f, 1.1f}, {1.24f, 0.5f}}},
                                             {4, {{1.63f, -5.81f}, {5.92f, 1.8f}, {-0.05f, -1.5f}}},
                                             {5, {{3.3f, -6.3f}, {6.8f, 2.9f}, {1.1f, -4.46f}}},
                                             {9, {{-0.25f, -8.1f}, {8.9f, 3}, {0, -3.3f}}},
                                             {10, {{0.82f, -9.25f}, {9.45f, 3.8f}, {0, -3}}},
                                             {11, {{0.65f, -7.6f}, {9.21f, 5}, {1.3f, -2.5f}}},
                                             {12, {{0.65f, -9.25f}, {9.21f, 4.5f}, {1.3f, -2.4f}}},
                                             {13, {{0.65f, -9.25f}, {9.21f, 4.5f}, {1.3f, -2.4f}}}};
  // Kill counts that bring a laboratory rival to each level. They are set outright before
  // TestKills, so entry 4, which is 17, has to be enough for level 5.
  constexpr std::array<int, topLevel> laboratoryKills{0, 2, 5, 9, 17, 22, 28, 35, 43, 51, 59, 67, 75};

  for (const bool laboratory : {false, true}) {
    SCOPED_TRACE(laboratory ? "in the laboratory" : "in the graveyard");
    MatchView view(laboratory ? sceneIndex::domination : sceneIndex::graves);
    for (int level = 1; level <= topLevel; ++level) {
      view.GrowTo(level);
      if (laboratory) {
        auto& grower = view.rival.object.Get<ZombieMainAISPDomination>();
        grower.kills = laboratoryKills[level - 1];
        grower.TestKills();
      } else {
        view.RaiseRivalTo(level);
      }
      for (ArenaZombie* zombie : std::array<ArenaZombie*, 2>{&view.player, &view.rival}) {
        SCOPED_TRACE(testing::Message() << zombie->object.name << " at level " << level);
        // Stops here if the level was not reached, since the row picked next would belong to
        // another level and each check after it would mislead.
        ASSERT_EQ(zombie->zombieLevel, level);
        Row row = (zombie->isPlayer ? players : rivals)[level - 1];
        if (laboratory) row = inLaboratory(row, level, zombie->isPlayer);
        // A girl's second and third forms are drawn a little bigger.
        if (zombie->figure.Worn().controller.ends_with("Girl") && (level == 2 || level == 3))
          row.spriteScale = level == 2 ? Vec2{2.18f, 2.18f} : Vec2{2.38f, 2.38f};
        // The facing follows the velocity, and some shapes differ by facing. The frame after it
        // lets the colliders take the shape for the right-hand side before they are read.
        zombie->body.SetVelocity({5, 0});
        view.Frame();
        // A zombie carries several colliders. The one that Get returns is checked as the box, and
        // the circle is picked out by its walker kind.
        const std::vector<Collider*> colliders = zombie->object.All<Collider>();
        const auto walker = std::ranges::find(colliders, kinds::walker, &Collider::Kind);
        ASSERT_NE(walker, colliders.end());
        const Shape box = zombie->object.Get<Collider>().GetShape(), circle = (*walker)->GetShape();
        EXPECT_FLOAT_EQ(zombie->mover->moveSpeed, row.speed);
        EXPECT_TRUE(Near(box.offset, row.boxOffset) && Near(box.size, row.boxSize));
        EXPECT_TRUE(Near(circle.offset, row.circleOffset));
        EXPECT_FLOAT_EQ(circle.Radius(), row.radius);
        EXPECT_TRUE(Near(zombie->figure.zombieAnim.object.scale, row.spriteScale));
        // Only the player is checked facing left, and only at levels listed in the map. Level 6,
        // for one, has no entry and is skipped.
        if (const auto left = playerFacingLeft.find(level);
            zombie->isPlayer && left != playerFacingLeft.end()) {
          zombie->body.SetVelocity({-5, 0});
          view.Frame();
          const Shape leftBox = zombie->object.Get<Collider>().GetShape(), leftCircle = (*walker)->GetShape();
          // In the laboratory the fifth level's circle sits higher when facing left too: -3 in
          // place of -4.46, with the same 1.1 across.
          const Vec2 circleOffset = laboratory && level == 5 ? Vec2{1.1f, -3} : left->second.circleOffset;
          EXPECT_TRUE(Near(leftBox.offset, left->second.boxOffset) &&
                      Near(leftBox.size, left->second.boxSize));
          EXPECT_TRUE(Near(leftCircle.offset, circleOffset)) << "facing left";
        }
        // The masses in the tables are for the graveyard, so the laboratory stops before them.
        if (laboratory) continue;
        // The barrel's colour alternates with the level, red at 1, cyan at 2, so no two touches in
        // a row offer the same one. The mass is read straight after the touch.
        view.TouchWith(level % 2 == 0 ? Tag::ColorBarrelCyan : Tag::ColorBarrelRed, *zombie);
        EXPECT_FLOAT_EQ(zombie->body.Mass(), row.turboMass);
      }
    }
  }
}

TEST(DepthSorting, TheYetiKeepsTheFeetOfTheLevelItBeganAtUntilTheNextLevelUpAfterIt) {
  MatchView view(sceneIndex::snow);
  const Object& ring = view.player.figure.ring->object;
  view.GrowTo(2);
  view.TouchWith(Tag::Seagull, view.player);
  ASSERT_EQ(view.player.figure.Worn().controller, "yeti");
  // This level-up happens while the yeti form is worn, so the feet and the ring are expected to
  // stay on the values of level 2.
  view.GrowTo(3);
  // The first look comes while the form is fresh, the second 8.1 s after the level-up. The check
  // after the loop shows that the yeti is gone by then, so the old feet outlast the form itself.
  for (const Seconds wait : std::array<Seconds, 2>{0.1s, 8s}) {
    view.Wait(wait);
    EXPECT_TRUE(Near(view.PlayerFeet(), {0.27f, -2.8f})) << "after " << wait.count() << " s";
    EXPECT_TRUE(Near(ring.scale, {1.25f, 1}));
  }
  ASSERT_NE(view.player.figure.Worn().controller, "yeti");
  // The next level-up puts things right, with the feet and ring scale that level 4 has in the
  // graveyard as well.
  view.GrowTo(4);
  EXPECT_TRUE(Near(view.PlayerFeet(), {1.87f, -5.62f}));
  EXPECT_TRUE(Near(ring.scale, {2.7f, 2.3f}));
}

}  // namespace
}  // namespace morvane
