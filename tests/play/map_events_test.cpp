/*
 * Runs the events of the maps in real matches and checks their timing, what they do to the player
 * and what they leave behind. `EventPlay` builds a match with the field cleared and keeps
 * references to its player, map and scene. An event is brought on by setting the manager's storm
 * time, after which a test places the player, lets frames pass and counts what is shown or has a
 * live collider. Other tests skip the walking and call an object's trigger handler directly.
 * Tables drive the timing tests, which look just before and just after the moment when something
 * should end.
 */
#include "scenes/map_events.h"

#include <map>
#include <set>

#include "mapevents/balls.h"
#include "mapevents/bombs.h"
#include "mapevents/brain_rain.h"
#include "mapevents/cannon_ball.h"
#include "mapevents/faller.h"
#include "mapevents/fireballs.h"
#include "mapevents/jellies.h"
#include "mapevents/temples.h"
#include "mapevents/winter.h"
#include "play/arena_play.h"
#include "shared/depth.h"
#include "shared/effects.h"

namespace morvane {
namespace {

using testing::Contains;
using testing::SizeIs;

/// A match in which nobody but the player comes near anything.
struct EventPlay : ArenaPlay {
  // The seed decides what the match draws at random, such as the layout of the bombs, so a test
  // with a fixed seed repeats itself.
  explicit EventPlay(int index, std::uint32_t seed = 1) : ArenaPlay(index, seed) { ClearTheField(); }

  // A storm time of 1 s is where the manager begins its event, and the wait gives it the frames to
  // do so. Tests that must see the first frame set the field themselves.
  void StartEvent() {
    Manager().currentStormTime = 1s;
    Wait(0.2s);
  }
  // The object's position differs from its feet by the `groundPos` of the figure worn, so that is
  // taken off. Clearing the velocity stops an earlier run from carrying the player on, and the
  // wait lets the contacts at the new place act.
  void StandAt(Vec2 feet) {
    player.object.SetPosition(feet - player.figure.Worn().groundPos);
    player.object.Get<RigidBody>().SetVelocity({});
    Wait(0.1s);
  }
  /// Steers the player as a finger would, until the condition holds.
  bool Run(Vec2 direction, const std::function<bool()>& until, Seconds atMost) {
    // The axes go back to zero whether or not the condition was met, so no steering leaks into the
    // next step. The result tells which it was.
    game.input.axes = direction;
    const bool reached = WaitUntil(until, atMost);
    game.input.axes = {};
    return reached;
  }
  template <class T>
  T& Await(Seconds atMost = 15s) {
    WaitUntil([&] { return scene.Find<T>() != nullptr; }, atMost);
    return scene.Get<T>();
  }
  // Counts things that can touch, not things that exist: spikes, traps and jellies stay in the
  // scene with their colliders off while they are harmless. Everything with the tag must have a
  // collider.
  int Live(Tag tag) const {
    return static_cast<int>(std::ranges::count_if(
        scene.WithTag(tag), [](Object* found) { return found->Get<Collider>().IsEnabled(); }));
  }
  // The name must match exactly, and hidden objects of that name are left out.
  int Shown(std::string_view name) const {
    return static_cast<int>(std::ranges::count_if(
        scene.Objects(), [&](const auto& found) { return found->name == name && found->IsShown(); }));
  }

  // The members below are set before the constructor's body clears the field. The references
  // belong to this match's scene, so they must not be used after another scene is loaded.
  Scene& scene = CurrentScene();
  // The clock at the start of the match, from which the event cycles are measured.
  const Seconds played = game.Now();
  ArenaPlayer& player = Player();
  const Map& map = scene.Get<Map>();
};

// One event as seen from outside. In the city, for example, up to 6 objects named "BombMarker"
// show, the first of them 6 s after the flag, and no "Explossion" may be left when the next round
// begins.
struct Cycle {
  const char* name;
  int index;
  /// What shows while the event runs, how many at most, and how long after the flag the first does.
  const char* sign;
  int most;
  Seconds delay;
  /// What must be gone before the next one.
  const char* remains;
};

class EventCycle : public testing::TestWithParam<Cycle> {};

TEST_P(EventCycle, RunsOnceInEachCycleAndLeavesNothingBehind) {
  const Cycle& cycle = GetParam();
  EventPlay play(cycle.index);
  std::vector<double> starts;
  // `before` is the count of the last frame: going from none to some marks a start, and from some
  // to none an end. The 425 s hold the starts at 119, 240 and 361 s but not a fourth, which would
  // come 121 s later.
  for (int before = 0, most = 0; play.game.Now() < play.played + 425s; play.Frame()) {
    const int now = play.Shown(cycle.sign);
    if (now > 0 && before == 0) {
      // Where sign and remains share a name, the new ones are all that may show, so `now` is
      // expected; otherwise nothing may remain.
      EXPECT_EQ(play.Shown(cycle.remains), cycle.remains == std::string(cycle.sign) ? now : 0);
      // Taking off the delay gives the time of the flag itself. A bomb marker first seen 125 s
      // into the match is noted as 119.
      starts.push_back((play.game.Now() - play.played - cycle.delay).count());
    }
    most = std::max(most, now);
    if (now == 0 && before > 0) {
      // The peak is compared once the last sign has gone, and `exchange` sets it back to 0 for the
      // next round.
      EXPECT_EQ(std::exchange(most, 0), cycle.most);
    }
    before = now;
    // Jellies lie until somebody takes them.
    for (JellyControl* jelly : play.scene.All<JellyControl>()) {
      // Touching the jelly on the player's behalf sends it back up, ready to fall in the next
      // round. Maps without jellies have nothing to loop over.
      if (now == 0 && !jelly->IsInTheAir()) jelly->OnTriggerBegin(play.player.object);
    }
  }
  // `Pointwise` also compares the lengths, so a missing or an extra start fails as well as a late
  // one.
  EXPECT_THAT(starts, testing::Pointwise(testing::DoubleNear(0.4), {119.0, 240.0, 361.0}));
  EXPECT_EQ(play.Shown(cycle.sign) + play.Shown(cycle.remains) + play.Live(Tag::Explossion), 0);
}

// The 13 fireballs of the rocks are the 9 puddles of the teams' colours and the 4 purple ones that
// the fireball test counts.
INSTANTIATE_TEST_SUITE_P(
    Maps, EventCycle,
    testing::Values(Cycle{"Graves", sceneIndex::graves, "ExplodingBrain", 24, 0s, "ExplodingBrain"},
                    Cycle{"City", sceneIndex::city, "BombMarker", 6, 6s, "Explossion"},
                    Cycle{"Candy", sceneIndex::candy, "JellyMarker", 6, 0s, "JellyMarker"},
                    Cycle{"Rocks", sceneIndex::rocks, "FireBall", 13, 0s, "Fire"},
                    Cycle{"Temples", sceneIndex::temples, "Eye", 2, 0s, "Eye"}),
    [](const auto& run) { return run.param.name; });

TEST(Football, DribblingIntoEitherGoalScoresOnEveryPitch) {
  for (const int index : {sceneIndex::graves, sceneIndex::city, sceneIndex::snow}) {
    EventPlay play(index);
    const auto& ball = play.scene.Get<BallSP>("BallSP(Clone)");
    const int score = play.player.zombieScore;
    for (const float side : {-1.0f, 1.0f}) {
      // Puts the player 8 units behind the ball for the run. For side -1 that is to its right, and
      // the run to the left ends in `goal1`.
      play.StandAt(ball.object.Position() - Vec2{8 * side, 0});
      ASSERT_TRUE(play.Run(
          {side, 0}, [&] { return side < 0 ? ball.goal1 : ball.goal2; }, 6s))
          << index;
      // The ball must be back at its reset position by the frame in which the goal's flag is seen.
      EXPECT_LT((ball.object.Position() - BallSP::ballResetPosition).Length(), 1);
      // The flag stays up for 0.75 s, so it is down again before the second run looks at the
      // goals.
      play.Wait(3.5s);
    }
    // Both goals count for card 10, and each is worth 200 points.
    EXPECT_EQ(play.CardProgressOf(10), 2);
    EXPECT_EQ(play.player.zombieScore, score + 400);
  }
}

TEST(Football, AKickLastsASecondAndARivalsGoesThroughTheGoalAndComesBack) {
  EventPlay play(sceneIndex::graves);
  auto& ball = play.scene.Get<BallSP>();
  Object& rival = play.Rivals().front()->object;
  ball.object.SetPosition({-20, -100});
  // Set as if the player had kicked last. The rival's touch has to override this, so that no goal
  // is given.
  ball.playerKick = true;
  rival.Get<RigidBody>().SetVelocity({10, -4});
  ball.OnTriggerBegin(rival);
  EXPECT_FALSE(play.WaitUntil([&] { return ball.goal2; }, 1.5s));
  // The kick moves the ball by 1.5 times the rival's velocity: (10, -4) gives (15, -6), and (-20,
  // -100) becomes (-5, -106). The look comes at 1.5 s, when the kick of one second is over.
  EXPECT_LT((ball.object.Position() - Vec2{-5, -106}).Length(), 0.7f);
  play.Wait(1.3s);
  EXPECT_EQ(ball.object.Position(), BallSP::ballResetPosition);
}

TEST(Balls, StayInsideTheWallsWhenPressedAgainstThem) {
  EventPlay play(sceneIndex::snow);
  // A twister would freeze the player and spoil the push.
  for (TwisterControl* twister : play.scene.All<TwisterControl>()) twister->object.Destroy();
  for (Object* ball : play.scene.WithTag(Tag::Ball)) {
    // One push goes up and one goes left. The player starts 12 units behind the ball, at (-57,
    // -100) and at (-131, -126).
    for (const auto& [from, direction] : {std::pair{Vec2{-57, -88}, Vec2{0, 1}}, {{-143, -126}, {-1, 0}}}) {
      ball->SetPosition(from);
      play.StandAt(from - direction * 12);
      // The point tested is `solidLift` above the ball's position, the same lift that the rock in
      // the snowball test is given.
      const auto escaped = [&] { return !play.map.walls.Contains(ball->Position() + Vec2{0, solidLift}); };
      // False is the good result here: the player pressed for the full 4 s and the ball stayed
      // inside.
      EXPECT_FALSE(play.Run(direction, escaped, 4s)) << ball->name;
    }
  }
}

TEST(Snowball, BreaksAtTheNinthKickOrOnAnObstacleAndStartsAgain) {
  EventPlay play(sceneIndex::snow);
  auto& ball = play.scene.Get<SnowBallSP>();
  // The state and the scale are read from the ball's first child, which carries the animator, not
  // from the ball itself.
  const Object& picture = *ball.object.Children().front();
  const auto broken = [&] { return picture.Get<Animator>().StateName() == "broken"; };
  const Vec2 home = play.map.Spot("snowball");
  // The check comes before each kick, so the ball must be whole after eight and broken after the
  // ninth.
  for (int kick = 1; kick <= 9; ++kick) {
    EXPECT_FALSE(broken()) << kick;
    ball.OnTriggerBegin(play.player.object);
    play.Wait(1.1s);
  }
  EXPECT_TRUE(broken());
  play.Wait(2s);
  EXPECT_FALSE(broken());
  EXPECT_EQ(picture.scale.x, 3);

  // The rock lies 16 units to the right of the ball's home and the player starts 10 units to the
  // left, so one run drives the ball into it. This break comes from the collision, with the count
  // of kicks starting over.
  AddArea(play.scene, "Rock", Tag::Obstacle, kinds::wall, home + Vec2{16, solidLift}, Shape::Circle(2));
  play.StandAt(home - Vec2{10, 0});
  ASSERT_TRUE(play.Run({1, 0}, broken, 3s));
  // The player is moved far away so that he cannot touch the ball when it returns, as the last
  // check wants its exact home.
  play.StandAt({0, 300});
  play.Wait(2s);
  EXPECT_EQ(ball.object.Position(), home);
}

TEST(Bombs, KillOnTheTargetAndSpareWhoStandsJustOutsideIt) {
  EventPlay play(sceneIndex::city);
  play.StartEvent();
  // The explosion is placed at an offset from the spot it hits, and adding `drop` gives the target
  // back.
  const Vec2 target = play.Await<ExplossionObject>().object.Position() + ExplossionObject::drop;
  const auto targets = play.map.Spots("bombTargets");
  EXPECT_THAT(targets, Contains(target));
  // Three stops of 0.1 s each fit well into the explosion's 2.2 s, so it is still live when the
  // player steps to 7 below the target. Its reach downwards therefore ends between 7 and 9 units.
  for (const Vec2 outside : {Vec2{0, -9}, Vec2{0, 9}, Vec2{15, 0}}) play.StandAt(target + outside);
  EXPECT_EQ(play.CardProgressOf(11), 0);
  play.StandAt(target + Vec2{0, -7});
  EXPECT_TRUE(play.WaitUntil([&] { return play.player.death; }, 1s));
  EXPECT_EQ(play.CardProgressOf(11), 1);

  // Every other target belongs to the second of the two layouts.
  const auto layoutOf = [&](Vec2 hit) { return (std::ranges::find(targets, hit) - targets.begin()) % 2; };
  std::set<std::ptrdiff_t> layouts{layoutOf(target)};
  // Tries seeds 2 to 7 and stops as soon as both layouts have turned up, since each try plays a
  // whole new match.
  for (std::uint32_t seed = 2; seed < 8 && layouts.size() < 2; ++seed) {
    EventPlay other(sceneIndex::city, seed);
    other.StartEvent();
    layouts.insert(layoutOf(other.Await<ExplossionObject>().object.Position() + ExplossionObject::drop));
  }
  EXPECT_THAT(layouts, SizeIs(2)) << "one layout of targets, always";
}

TEST(Brains, AreHarmlessUntilTheyLandAndThenKillAtATouch) {
  EventPlay play(sceneIndex::graves);
  play.StandAt({0, -126});
  // The brain is made at the player's feet without any event. It must spare him for 1.1 s and kill
  // him within the second after that.
  play.scene.Create("ExplodingBrain", {0, -126}).Add<BrainFuse>();
  EXPECT_FALSE(play.WaitUntil([&] { return play.player.death; }, 1.1s));
  EXPECT_TRUE(play.WaitUntil([&] { return play.player.death; }, 1s));
}

TEST(Twisters, FreezeThePlayerAndKeepCrossingBothWays) {
  EventPlay play(sceneIndex::snow);
  // The player waits at the height where the twisters from the east start, so that one must pass
  // through him.
  play.StandAt({-60, play.map.FarSpots("eastTwisterStarts").front().y});
  play.Await<IceCubeControl>();
  EXPECT_EQ(play.CardProgressOf(12), 1);

  play.StandAt({0, 300});
  for (TwisterControl* twister : play.scene.All<TwisterControl>()) {
    // How far the twister is past x = 91, counted along its own direction, so one test serves both
    // ways. With a direction of 1, x = 350 gives 259; once it has started over at x = -160 it
    // gives -251.
    const auto progress = [&] { return (twister->object.Position().x - 91) * twister->MoveVector.x; };
    EXPECT_TRUE(play.WaitUntil([&] { return progress() > 250; }, 45s));
    EXPECT_TRUE(play.WaitUntil([&] { return progress() < -250; }, 10s));
  }
  // Pieces of ground snow go after 5 s, so their number stays bounded however long the twisters
  // run.
  EXPECT_LT(play.Shown("GroundSnow"), 80);
  EXPECT_EQ(play.scene.Find<IceCubeControl>(), nullptr);
}

TEST(Jellies, TurnThePlayerPurpleOnceLandedAndGoBackToTheSky) {
  EventPlay play(sceneIndex::candy);
  play.StartEvent();
  // The event is running, but jellies cannot be touched while they fall.
  EXPECT_EQ(play.Live(Tag::Jelly), 0);
  // The first to land is taken while others are still falling.
  ASSERT_TRUE(play.WaitUntil([&] { return play.Live(Tag::Jelly) > 0; }, 6s));
  const auto jellies = play.scene.All<JellyControl>();
  // Looks for the first jelly whose `IsInTheAir` is false. The assertion above makes sure that
  // there is one, as the iterator is used without a check.
  const JellyControl& first = **std::ranges::find(jellies, false, &JellyControl::IsInTheAir);
  play.StandAt(first.object.Position());
  EXPECT_EQ(play.player.object.layer, Layer::Super);
  EXPECT_EQ(play.CardProgressOf(13), 1);
  EXPECT_EQ(play.CardProgressOf(49), 1);
  EXPECT_FALSE(first.object.Get<Collider>().IsEnabled());

  // By now the other five have landed too, and the one that was taken is neither live nor shown.
  play.Wait(6s);
  EXPECT_EQ(play.Live(Tag::Jelly), 5);
  EXPECT_EQ(play.Shown("Jelly"), 5);
}

TEST(Jellies, ThatNobodyTookDoNotRestartTheDrop) {
  EventPlay play(sceneIndex::candy);
  // From this low down nothing is left to fall, so all six lie on the ground within the 0.2 s of
  // `StartEvent`.
  for (JellyControl* jelly : play.scene.All<JellyControl>()) jelly->object.SetPosition({0, -220});
  play.StartEvent();
  const Object& jelly = play.scene.Get("Jelly");
  const Vec2 landed = jelly.Position();
  EXPECT_EQ(play.Live(Tag::Jelly), 6);
  // A jelly that lies untouched must keep its place for the whole 10 s, and the manager's flag
  // must be down by the end.
  EXPECT_FALSE(play.WaitUntil([&] { return jelly.Position() != landed; }, 10s));
  EXPECT_FALSE(play.Manager().jelly);
}

TEST(Fireballs, LeavePuddlesThatGiveTheirColourAndBurnOut) {
  EventPlay play(sceneIndex::rocks);
  play.StartEvent();
  EXPECT_TRUE(play.WaitUntil([&] { return testing::Value(play.Sounds(), Contains("FireBallRain")); }, 1s));
  play.Wait(5s);
  // Puddles of a team's colour are tagged `Fire` and purple ones `Jelly`, which together make the
  // 13 fireballs.
  EXPECT_THAT(play.scene.WithTag(Tag::Fire), SizeIs(9));
  EXPECT_THAT(play.scene.WithTag(Tag::Jelly), SizeIs(4));
  EXPECT_EQ(play.Shown("FireBallMarker"), 0) << "a landing stays marked under its puddle";

  // Picks a team whose colour the player does not wear, so that the change can be seen. The player
  // must still have a team's colour here, since `TeamOf` is dereferenced.
  const Team other = Traits(*TeamOf(play.player.zombieColor)).eats;
  play.StandAt(play.map.Spots("fireballs" + std::string(Traits(other).name))[4]);
  EXPECT_EQ(play.player.zombieColor, Traits(other).color);
  EXPECT_EQ(play.CardProgressOf(39), 1);
  // The last spot used in this list is a purple puddle, and it counts for card 39 like a coloured
  // one.
  play.StandAt(play.map.Spots("fireballsRed")[5]);
  EXPECT_EQ(play.player.zombieColor, colors::purple);
  EXPECT_EQ(play.CardProgressOf(39), 2);

  play.StandAt({0, 300});
  // Purple puddles last 21 s and coloured ones 41 s. After the first wait the nine coloured ones
  // are left, and after 20 s more they have gone as well.
  play.Wait(21s);
  EXPECT_EQ(play.Shown("Fire"), 9);
  play.Wait(20s);
  EXPECT_EQ(play.Shown("Fire"), 0);
}

TEST(Temples, ASwitchSpringsItsTrapForFiveSecondsButOnlyDuringTheEvent) {
  EventPlay play(sceneIndex::temples);
  const Vec2 plate = play.map.Spots("switches").front();
  // Before the event the plate does nothing. The player then steps 8 units aside, because the
  // switch acts on stepping onto it.
  play.StandAt(plate);
  EXPECT_EQ(play.Live(Tag::Explossion), 0);
  play.StandAt(plate + Vec2{8, 0});
  play.StartEvent();
  EXPECT_EQ(play.Live(Tag::Explossion), 4);

  Zombie& victim = *play.Rivals().front();
  victim.object.SetPosition(play.map.Spots("traps").front());
  play.StandAt(plate);
  EXPECT_TRUE(play.WaitUntil([&] { return victim.death; }, 1s));
  play.Wait(2s);
  EXPECT_GT(play.scene.camera->orthographicSize, 30);
  const Collider& trap = play.scene.Get<SpikeBed>("Trap").collider;
  // Steps off and on again while the trap is still out. This must not prolong it: the waits since
  // it sprang add up to at least 0.1 + 2 + 0.1 + 0.1 + 2.8 = 5.1 s, just over its five seconds.
  play.StandAt(plate + Vec2{8, 0});
  play.StandAt(plate);
  EXPECT_TRUE(trap.IsEnabled());
  play.Wait(2.8s);
  EXPECT_FALSE(trap.IsEnabled());

  play.StandAt(play.map.Spots("spikes").front());
  EXPECT_TRUE(play.WaitUntil([&] { return play.player.death; }, 1s));

  for (const SpikeBed* bed : play.scene.All<SpikeBed>()) {
    // The mean position of the tiles is where the bed appears to be. It is held against the
    // collider across and against the bed's own spot in height, to 0.1 units.
    Vec2 drawn;
    for (const Object* tile : bed->object.Children())
      drawn += tile->Position() / bed->object.Children().size();
    EXPECT_NEAR(drawn.x, bed->collider.Bounds().Centre().x, 0.1f) << "the spikes are drawn where they kill";
    EXPECT_NEAR(drawn.y, bed->object.Position().y, 0.1f) << "around their spot";
  }
  const Object& guardian = play.scene.Get("guardian");
  for (const Object* eye : play.scene.Get("Eyes").Children()) {
    ASSERT_LT((eye->Position() - guardian.Position()).Length(), 10);
    // A higher sorting order is drawn in front, so the eyes must lie above the order that the
    // guardian gets from his height on the map.
    EXPECT_GT(eye->Get<SpriteRenderer>().sortingOrder, DepthOrder(guardian.Position().y)) << "behind him";
  }
}

TEST(Temples, TheSpikesAreHeardAsTheyRiseAndAsTheyFall) {
  EventPlay play(sceneIndex::temples);
  // Pass 0 listens for the spikes rising and pass 1 for them falling. The limit of 56 s leaves
  // room for the 55 s that they stay up.
  for (const int end : {0, 1}) {
    if (end == 0) play.StartEvent();
    ASSERT_TRUE(play.WaitUntil([&] { return testing::Value(play.Sounds(), Contains("SpikesSound")); }, 56s))
        << end;
    EXPECT_EQ(play.Live(Tag::Explossion), end == 0 ? 4 : 0);
    // Lets the first sound die away, or the second pass would hear it at once and take it for the
    // fall.
    play.Wait(3s);
  }
}

TEST(Temples, DartsPoisonAlongBothAlleys) {
  for (const std::size_t statue : {0, 1}) {
    EventPlay play(sceneIndex::temples);
    const Vec2 base = play.map.Spots("dartStatues")[statue];
    // Stands 20 units from the statue on the side towards x = 0, in the path of its darts.
    play.StandAt({base.x < 0 ? base.x + 20 : base.x - 20, base.y});
    // Statues shoot every 20 s, so 21 s is enough for a dart even if the last volley has just
    // passed.
    EXPECT_TRUE(play.WaitUntil([&] { return play.player.object.layer == Layer::Poisoned; }, 21s)) << statue;
    for (const Object* dart : play.scene.WithTag(Tag::Dart))
      EXPECT_EQ(dart->Get<RigidBody>().Velocity().y, 0) << "it flies along its alley";
    play.Wait(10s);
    EXPECT_THAT(play.scene.WithTag(Tag::Dart), SizeIs(0));
  }
}

// Each state that an event puts something in lasts its own time, from the moment that it shows.
TEST(MapEvents, EachTimedStateEndsOnTime) {
  // `start` brings the state about in a new match, `holds` tells whether it is there, and `lasts`
  // is its length from the first frame in which `holds` is true.
  struct State {
    std::string_view name;
    int index;
    std::function<void(EventPlay&)> start;
    std::function<bool(EventPlay&)> holds;
    Seconds lasts;
  };
  // Makes a bare object with a tag, enough to pass to a handler in place of a real goal, pitch or
  // obstacle.
  const auto tagged = [](EventPlay& play, Tag tag) -> Object& {
    Object& thing = play.scene.Create("Thing");
    thing.tag = tag;
    return thing;
  };
  const auto football = [](EventPlay& play) -> BallSP& { return play.scene.Get<BallSP>("BallSP(Clone)"); };
  // The start does not wait, so that the state is seen from its first frame.
  const auto raiseFlag = [](EventPlay& play) { play.Manager().currentStormTime = 1s; };
  // Places the feet as `StandAt` does but without its wait, which would eat up 0.1 s of the state
  // being timed.
  const auto feetOn = [](EventPlay& play, Vec2 spot) {
    play.player.object.SetPosition(spot - play.player.figure.Worn().groundPos);
  };
  // Where the jelly was taken; it goes back up to the sky when it has burst.
  Vec2 taken;
  using namespace sceneIndex;
  for (const auto& [name, index, start, holds, lasts] : std::initializer_list<State>{
           {"the temple's spikes", temples, raiseFlag,
            [](EventPlay& play) { return play.Live(Tag::Explossion) == 4; }, 55s},
           {"a sprung trap", temples,
            [&](EventPlay& play) {
              // The switch works only during the event, so that has to run first.
              play.StartEvent();
              feetOn(play, play.map.Spots("switches").front());
            },
            [](EventPlay& play) { return play.scene.Get<SpikeBed>("Trap").collider.IsEnabled(); }, 5s},
           {"a jelly that bursts", candy,
            [&](EventPlay& play) {
              play.StartEvent();
              play.WaitUntil([&] { return play.Live(Tag::Jelly) > 0; }, 6s);
              const auto jellies = play.scene.All<JellyControl>();
              taken = (*std::ranges::find(jellies, false, &JellyControl::IsInTheAir))->object.Position();
              feetOn(play, taken);
            },
            // Out of reach, where it was taken.
            [&](EventPlay& play) {
              // A jelly out of reach may also be one in the sky. Asking for it within 5 units of
              // where it was taken picks out the one that is bursting.
              return std::ranges::any_of(play.scene.All<JellyControl>(), [&](const JellyControl* jelly) {
                return !jelly->object.Get<Collider>().IsEnabled() &&
                       (jelly->object.Position() - taken).Length() < 5;
              });
            },
            1.1s},
           {"the candy's music", candy, raiseFlag,
            [](EventPlay& play) { return testing::Value(play.Sounds(), Contains("CandyAmbient")); }, 15s},
           {"the rocks' rain", rocks, raiseFlag, [](EventPlay& play) { return play.Manager().fireBalls; },
            6s},
           {"a broken snowball", snow,
            [&](EventPlay& play) {
              play.scene.Get<SnowBallSP>().OnCollisionBegin(tagged(play, Tag::Obstacle));
            },
            [](EventPlay& play) {
              return play.scene.Get<SnowBallSP>().object.Children().front()->Get<Animator>().StateName() ==
                     "broken";
            },
            2s},
           {"the flag of a goal", graves,
            [&](EventPlay& play) {
              // The goal counts only for the player's own kick, so the flag is set before the ball
              // meets the goal.
              football(play).playerKick = true;
              football(play).OnTriggerBegin(tagged(play, Tag::Goal1));
            },
            [&](EventPlay& play) { return football(play).goal1; }, 0.75s},
           {"a football off the pitch", graves,
            [&](EventPlay& play) {
              // The ball is moved by hand, and leaving the pitch is then reported to it directly.
              // The state ends when it is back at its reset position.
              football(play).object.SetPosition({-20, -100});
              football(play).OnTriggerEnd(tagged(play, Tag::FootballField));
            },
            [&](EventPlay& play) { return football(play).object.Position() != BallSP::ballResetPosition; },
            2s},
       }) {
    SCOPED_TRACE(name);
    EventPlay play(index);
    start(play);
    // Returns at the first frame that shows the state, from which the time is counted.
    ASSERT_TRUE(play.WaitUntil([&] { return holds(play); }, 1s));
    constexpr Seconds margin = 0.06s;
    // Looks 0.06 s before the end and 0.06 s after it. The trap of 5 s must still be out at 4.94 s
    // and be gone at 5.06 s.
    play.Wait(lasts - margin);
    EXPECT_TRUE(holds(play)) << "just before";
    play.Wait(2 * margin);
    EXPECT_FALSE(holds(play)) << "just after";
  }
}

// Bombs fall 0.9 a step and jellies 0.8, from the sky straight down onto the spots marked for them.
TEST(MapEvents, WhatFallsFromTheSkyComesDownAtItsPace) {
  struct Drop {
    int index;
    std::string_view faller;
    float step;
  };
  for (const auto& [index, faller, step] :
       {Drop{sceneIndex::city, "Bomb", 0.9f}, Drop{sceneIndex::candy, "Jelly", 0.8f}}) {
    SCOPED_TRACE(faller);
    EventPlay play(index);
    play.Manager().currentStormTime = 1s;
    // When each was marked on the ground, and when it landed there.
    std::map<const Faller*, double> aimed, landed;
    ASSERT_TRUE(play.WaitUntil(
        [&] {
          for (const Faller* each : play.scene.All<Faller>()) {
            // Other things in the scene may be fallers too, so they are told apart by the name of
            // their object.
            if (each->object.name != faller) continue;
            const double now = play.game.Now().count();
            if (each->markerSprite.object.IsShown()) aimed.try_emplace(each, now);
            // A hidden marker means a landing only if it was shown before, since it is hidden
            // before the aim as well.
            if (aimed.contains(each) && !each->markerSprite.object.IsShown()) landed.try_emplace(each, now);
          }
          return landed.size() == DropLayouts::fallers;
        },
        20s));
    for (const auto& [each, at] : landed) {
      // The last step may be a part of one, hence the rounding up. A fall of 90.5 units takes 101
      // steps for a bomb, as 90.5 / 0.9 = 100.6, and 114 for a jelly, as 90.5 / 0.8 = 113.1.
      const double steps = std::ceil((Faller::skyHeight - each->Spot().y) / step);
      EXPECT_NEAR(at - aimed[each], steps * physicsStep.count(), 0.05) << each->Spot().y;
    }
  }
}

// What the events leave on the ground goes by itself, each after its own time: what burns goes out first.
TEST(MapEvents, WhatTheyLeaveBehindGoesOnTime) {
  // `make` adds the component to an empty object. A `goesOutAt` of zero means that the thing does
  // not burn, and the check of its flame is skipped.
  struct Leftover {
    std::string_view name;
    std::function<void(Object&)> make;
    Seconds lasts, goesOutAt;
  };
  // Gives back a maker for the table. The team is captured by value because the maker runs after
  // this call has ended, and no team means a purple puddle.
  const auto puddle = [](std::optional<Team> team) {
    return [team](Object& object) { object.Add<FireControl>(team); };
  };
  for (const auto& [name, make, lasts, goesOutAt] : std::initializer_list<Leftover>{
           {"an explosion", [](Object& object) { object.Add<ExplossionObject>(); }, 2.2s, {}},
           {"ground snow", [](Object& object) { object.Add<GroundSnow>(); }, 5s, {}},
           {"a fire puddle", puddle(Team::Cyan), 41s, 40s},
           {"a purple puddle", puddle(std::nullopt), 21s, 20s},
           {"a dart", [](Object& object) { object.Add<DartControl>(); }, 10s, {}},
           {"a cannon ball", [](Object& object) { object.Add<CannonBallControl>(1.0f, nullptr); }, 10s, {}},
       }) {
    SCOPED_TRACE(name);
    EmptyGame play;
    // The handle turns false once the object is destroyed, so it can be asked safely after the
    // end.
    const Handle<Object> leftover(play.scene.Create("Leftover", {0, 300}));
    make(*leftover);
    const Seconds made = play.game.Now();
    constexpr Seconds margin = 0.06s;
    if (goesOutAt > 0s) {
      play.Wait(goesOutAt - margin);
      EXPECT_EQ(leftover->Get<Animator>().StateName(), "burn");
      play.Wait(2 * margin);
      EXPECT_EQ(leftover->Get<Animator>().StateName(), "off");
    }
    // Counts from the making, since the checks of the flame have used up time. For the cyan puddle
    // 40.06 of 41 s are gone, which leaves 0.88 s to wait.
    play.Wait(made + lasts - play.game.Now() - margin);
    EXPECT_TRUE(leftover);
    play.Wait(2 * margin);
    EXPECT_FALSE(leftover);
  }
}

// Each statue shoots at the start of the match, and then every 20 s. A dart flies for 10 s.
TEST(Temples, EachStatueShootsEveryTwentySeconds) {
  EventPlay play(sceneIndex::temples);
  const std::size_t statues = play.map.Spots("dartStatues").size();
  std::size_t flying = play.scene.WithTag(Tag::Dart).size();
  EXPECT_EQ(flying, statues) << "the first are in the air";
  std::vector<double> volleys;
  // The condition returns false every time, so this waits out the full 45 s and uses the frames to
  // note the volleys.
  play.WaitUntil(
      [&] {
        const std::size_t now = play.scene.WithTag(Tag::Dart).size();
        // Darts live 10 s and volleys are 20 s apart, so the old ones have gone and the count
        // rises from none to one dart for each statue.
        if (now > flying) {
          EXPECT_EQ(now, statues);
          volleys.push_back(play.game.Now().count());
        }
        flying = now;
        return false;
      },
      45s);
  ASSERT_THAT(volleys, SizeIs(2));
  EXPECT_NEAR(volleys[1] - volleys[0], 20, 0.05);
}

TEST(MapFiles, FaultsAreRefusedWithFileAndLine) {
  // Each pair is the text of a map file and the pattern that its error must match. Two lines are
  // written ahead of the text, so "[markers]" is the third line of the file. The first case lacks
  // `jellyLandings`, the second has one spot where 12 are wanted, and the third has its last spot
  // at y = -10, above the walls' top of -76, on the sixth line.
  const std::pair<std::string, std::string> cases[]{
      {"[markers]\njellies = [[0, -100]]", "bad.toml:3.*jellyLandings"},
      {"[markers]\njellyLandings = [[0, -100]]", "bad.toml:4.*12"},
      {"[markers]\njellyLandings = [\n[0, -99], [0, -99], [0, -99], [0, -99], [0, -99], [0, -99],\n"
       "[0, -99], [0, -99], [0, -99], [0, -99], [0, -99], [0, -10]]",
       "bad.toml:6.*inside the walls"},
  };
  ArenaPlay play(sceneIndex::candy);
  const TempFolder folder;
  for (const auto& [text, error] : cases) {
    const auto file = folder.Write("bad.toml", "walls = [-152, -222, 334, -76]\ncolour = '#000000'\n" + text);
    // Covers reading the file, building the terrain and adding the events, so an error from any of
    // the three steps is accepted.
    const auto load = [&] {
      const Map& map = play.CurrentScene().Create("BadMap").Add<Map>(file);
      map.CreateTerrain();
      AddMapEvents(play.CurrentScene(), map, play.Manager());
    };
    EXPECT_THAT(load, testing::ThrowsMessage<std::exception>(testing::ContainsRegex(error)));
  }
}

}  // namespace
}  // namespace morvane
