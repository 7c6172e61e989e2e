/*
 * Plays short classic matches on the snow map and checks the timed states of zombies, their
 * steering, the score display and the lift at the bottom wall. Each test or case builds its own
 * Alone, brings about one situation by a touch, a held direction or a direct call, and lets game
 * time run. Times are measured with the game's own clock from a moment noted before the touch or
 * tap, so the frames spent on that step count too.
 */
#include "arena/classic_states.h"
#include "play/arena_play.h"
#include "shared/effects.h"

namespace morvane {
namespace {

/// The player of a classic match, alone on the snow map, where every state can be given.
struct Alone : ArenaPlay {
  Alone() : ArenaPlay(sceneIndex::snow) {
    Manager().currentStormTime = 1000s;
    ClearTheField();
  }
  // Bound before the constructor's body runs, so ClearTheField has to leave this player in place.
  ArenaPlayer& player = Player();
};

TEST(ZombieStates, EachStateLastsItsTimeFromTheTouchThatGaveIt) {
  struct Case {
    const char* what;
    Tag cause;
    Seconds lasts;
    std::function<bool(Alone&)> holds;
  };
  const Case cases[]{
      {"a jelly's turbo", Tag::Jelly, 8s,
       [](Alone& play) { return play.player.body.Mass() < play.player.defaultMass; }},
      {"a jelly's purple", Tag::Jelly, 8.25s,
       [](Alone& play) { return play.player.object.layer == Layer::Super; }},
      {"a barrel's print, where it was taken", Tag::ColorBarrelCyan, 4s,
       [](Alone& play) { return play.CurrentScene().Find<ControlFootStepsSP>() != nullptr; }},
      {"a twister's frost", Tag::Twister, 6.3s, [](Alone& play) { return !play.player.mover->enabled; }},
      {"its ice cube, whole", Tag::Twister, 6s,
       [](Alone& play) {
         // The cube is in its form state for the first 6 s and stands for 7 s in all. The pointer
         // is tested first because no cube may be found.
         const auto* cube = play.CurrentScene().Find<IceCubeControl>();
         return cube && cube->object.Get<Animator>().StateName() == "form";
       }},
      {"its ice cube", Tag::Twister, 7s,
       [](Alone& play) { return play.CurrentScene().Find<IceCubeControl>() != nullptr; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Alone play;
    // The touch comes in the first step after this.
    const Seconds touched = play.game.Now();
    play.TouchWith(c.cause, play.player);
    // For a barrel's print this stops 3.9 s after the touch, whatever part of that TouchWith used
    // up; the next wait leads to 4.1 s.
    play.Wait(c.lasts - (play.game.Now() - touched) - 0.1s);
    EXPECT_TRUE(c.holds(play)) << "just before the end";
    play.Wait(0.2s);
    EXPECT_FALSE(c.holds(play)) << "just after it";
  }
}

TEST(ZombieStates, ARivalsHaloAndTrailGoEightSecondsAfterEachTurboBeganEvenIfAnotherFollowed) {
  Alone play;
  // ClearTheField must keep the rivals in their list, or there would be no front to take.
  ArenaRival& rival = *play.Rivals().front();
  const auto shows = [&] { return rival.effects->halo.enabled && rival.effects->zombieTrail.enabled; };
  EXPECT_FALSE(shows() || play.player.effects->halo.enabled || play.player.effects->zombieTrail.enabled)
      << "before any turbo";
  const Seconds first = play.game.Now();
  play.TouchWith(Tag::ColorBarrelRed, rival);
  play.Wait(5s - (play.game.Now() - first));
  play.TouchWith(Tag::ColorBarrelGreen, rival);
  EXPECT_TRUE(shows()) << "the second turbo";
  play.Wait(7.9s - (play.game.Now() - first));
  EXPECT_TRUE(shows()) << "just before the end of the first";
  play.Wait(0.2s);
  // Each effect is tested by itself, since a negated shows() would already pass with only one of
  // them gone.
  EXPECT_FALSE(rival.effects->halo.enabled || rival.effects->zombieTrail.enabled) << "just after it";
}

TEST(ZombieStates, ARespawnIsUntouchableForFiveAndAQuarterSecondsAndBlinksEveryQuarter) {
  Alone play;
  play.TouchWith(Tag::Explossion, play.player);
  play.Wait(3.1s);
  const Seconds respawned = play.game.Now();
  play.Tap("RespawnButton");
  const SpriteRenderer& shadow = play.player.figure.currentShadow;
  // In 5.15 s a change every 0.25 s comes to 20 at most. One that just misses its tick waits for
  // the next, 0.375 s after the last change, which leaves about 14.
  int blinks = 0;
  // The loop ends 0.1 s before the 5.25 s are over, while the player must still be immune.
  for (bool shown = shadow.enabled; play.game.Now() - respawned < 5.15s; play.Frame()) {
    blinks += std::exchange(shown, shadow.enabled) != shown;
  }
  EXPECT_TRUE(play.player.immunity.inmune) << "just before the end";
  // At most every quarter of a second, on the zombie's ticks of an eighth.
  EXPECT_THAT(blinks, testing::AllOf(testing::Ge(14), testing::Le(20)));
  play.Wait(0.2s);
  EXPECT_FALSE(play.player.immunity.inmune) << "just after it";
  EXPECT_TRUE(shadow.enabled);
}

TEST(ZombieStates, AnIceCubeGrowsWithTheLevelFromTheThirdToTheNinth) {
  struct Case {
    int level;
    float size;
  };
  // The size is 1 + 0.4 * (level - 2), with the level held between 2 and 9: level 3 gives 1.4, and
  // level 13 the same 3.8 as level 9.
  for (const Case c : {Case{1, 1}, {2, 1}, {3, 1.4f}, {8, 3.4f}, {9, 3.8f}, {13, 3.8f}}) {
    Alone play;
    while (play.player.zombieLevel < c.level) play.player.AddKill();
    play.TouchWith(Tag::Twister, play.player);
    EXPECT_NEAR(play.CurrentScene().Get<IceCubeControl>("IceCube").object.scale.x, c.size, 1e-4f)
        << "at level " << c.level;
  }
}

// The vertical part is scaled by 0.8 first, up and down alike, and only then is the length cut to
// 1. Held at (1, 1), the push becomes (1, 0.8), of length 1.2806, and so (0.7809, 0.6247). Poison
// turns the sign: down at full gives 0.8 up.
TEST(SteeredMover, PushesUpwardsAtFourFifthsAndNeverBeyondAFullPushAndBackwardsWhilePoisoned) {
  struct Case {
    Vec2 held;
    bool poisoned;
    Vec2 push;
  };
  // Held on the keys, or as far on the stick.
  for (const Case c : {Case{{0, 1}, false, {0, 0.8f}},
                       {{1, 0}, false, {1, 0}},
                       {{0.7071f, -0.7071f}, false, {0.7071f, -0.5657f}},
                       {{1, 1}, false, {0.7809f, 0.6247f}},
                       {{1, 0}, true, {-1, 0}},
                       {{0, -1}, true, {0, 0.8f}}}) {
    SCOPED_TRACE(testing::Message() << c.held.x << ", " << c.held.y << (c.poisoned ? ", poisoned" : ""));
    Alone play;
    if (c.poisoned) play.player.object.Get<ClassicStates>().StartPoison();
    play.game.input.axes = c.held;
    play.Frame();
    EXPECT_NEAR(play.player.mover->MoveVector.x, c.push.x, 1e-4f);
    EXPECT_NEAR(play.player.mover->MoveVector.y, c.push.y, 1e-4f);
  }
}

TEST(ScoreCountUp, TheShownScoreClimbsByOneInEachStepUntilItMeetsTheScore) {
  Alone play;
  play.player.AddZombiePoints(200);
  const auto shown = [&] { return play.Texts().at("ScoreUI"); };
  // One step either way is allowed, as the wait need not end exactly on a step.
  play.Wait(1s);
  EXPECT_THAT(shown(), testing::AnyOf("SCORE: 49", "SCORE: 50", "SCORE: 51")) << "fifty steps a second";
  // At fifty a second, 200 points take 4 s, and this brings the total to 4.1 s. The second after
  // it shows that the count does not run past the score.
  play.Wait(3.1s);
  EXPECT_EQ(shown(), "SCORE: 200");
  play.Wait(1s);
  EXPECT_EQ(shown(), "SCORE: 200");
}

TEST(Turning, AZombieSqueezedBelowTheBottomWallIsLiftedBackIn) {
  Alone play;
  // With its own movement off, any rise must come from the lift.
  play.player.SetMoving(false);
  const Map& map = play.CurrentScene().Get<Map>("Map");
  // The strip that lifts lies 18 below the wall's inner edge; the solid circle rides above the feet.
  const Vec2 below = map.walls.At({0.5f, 0}) - Vec2{0, 18 + solidLift};
  play.player.object.SetPosition(below);
  play.Wait(0.1s);
  // The circle starts 18 below the wall's inner edge, so a lift of 25 leaves its centre 7 above
  // it.
  EXPECT_NEAR(play.player.object.Position().y - below.y, 25, 0.5f);
}

}  // namespace
}  // namespace morvane
