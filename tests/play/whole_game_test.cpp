/*
 * Plays the whole game through a Driver, which taps, types, waits and steps frames in game time,
 * and checks what shows only over a full match or a long or rough run. Randomness comes from fixed
 * seeds, so a failing run can be repeated. Each test builds its own Driver, and helpers steer or
 * poke at it between frames. The test that kills the game runs it in a child process and reads the
 * saved data from outside.
 */
#include <malloc.h>
#include <sys/wait.h>

#include <csignal>
#include <sstream>
#include <thread>
#include <utility>

#include "drive/arena_pilot.h"
#include "drive/commands.h"
#include "play/arena_play.h"
#include "scenes/scene_list.h"

namespace morvane {
namespace {

const int sceneCount = static_cast<int>(SceneList().size());

/// MORVANE_ENDURANCE=20 makes the tests that take what time they are given twenty times as long.
int Endurance() {
  const char* factor = std::getenv("MORVANE_ENDURANCE");
  return factor ? std::stoi(factor) : 1;
}

// Each call gets a fresh Driver, so only the script and the seed can shape the answer. A result
// other than the expected one is reported with its script, and the output is still returned.
std::string Answers(const std::string& script, std::uint32_t seed, bool succeeds = true) {
  Driver driver({.seed = seed});
  std::istringstream in(script);
  std::ostringstream out;
  EXPECT_EQ(RunScript(driver, in, out), succeeds) << script;
  return out.str();
}

TEST(WholeGame, ASeedAndAScriptFixARunExactly) {
  for (const std::string scene : {"4", "9", "10"}) {
    const std::string script = "load " + scene + "\nwait 3\ntap playButton\nautopilot on\nwait 40\nstate\n";
    const std::string first = Answers(script, 7);
    EXPECT_EQ(Answers(script, 7), first);
    // Another seed must change the output, or the equality above would also hold for a seed that
    // is ignored.
    EXPECT_NE(Answers(script, 8), first);
  }
}

TEST(WholeGame, TheDriverRefusesWhatItCannotDo) {
  for (const char* script :
       {"dance", "wait soon", "load 99", "load 2\ntap RespawnButton", "type Bo", "stick 1 0 0"}) {
    EXPECT_THAT(Answers(script, 1, false), testing::HasSubstr("{\"error\":"));
  }
}

TEST(WholeGame, AFingerAloneTakesANewPlayerThroughAMatchAndBack) {
  Driver play({.seed = 2});
  const auto tapWhenShown = [&](const char* name) {
    // A failed assertion leaves only this lambda, and the test goes on after it.
    ASSERT_TRUE(play.WaitUntil([&] { return play.CanTap(name); }, 30s)) << name;
    play.Tap(name);
  };
  play.Load(sceneIndex::graves);
  tapWhenShown("nameInput");
  play.Type("Sam");
  tapWhenShown("playButton");
  const auto& player = play.CurrentScene().Get<ArenaPlayer>();

  const Vec2 thumb{400, 500};
  // The condition given to WaitUntil also does the steering, moving the finger before it asks
  // whether to stop. The finger is lifted after a timeout too, so that the next call can press
  // afresh.
  const auto steerUntil = [&](const std::function<bool()>& done, const std::function<Vec2()>& heading) {
    play.game.input.PointerDown(0, thumb);
    const bool reached = play.WaitUntil(
        [&] {
          // Headings point up with y and pixels down, so y is negated: {0, 1} puts the finger at
          // {400, 440}.
          play.game.input.PointerMove(0, thumb + heading() * Vec2{60, -60});
          return done();
        },
        900s);
    play.game.input.PointerUp(0, thumb);
    return reached;
  };
  const auto hunt = [&] { return SteerInArena(player); };
  // Turns steadily with the game's clock and ignores the rivals, so that sooner or later one of
  // them kills the player.
  const auto blunder = [&] {
    return Affine::Turn(static_cast<float>(play.game.Now().count()) * 11)(Vec2{1, 0});
  };
  const auto respawn = [&] {
    ASSERT_TRUE(
        play.WaitUntil([&] { return play.CanTap("RespawnButton") || play.CanTap("NoThanksButton"); }, 4s));
    play.Tap(play.CanTap("RespawnButton") ? "RespawnButton" : "NoThanksButton");
  };
  // The result of the steering is not asserted, because a life that ends early only leads to the
  // next one.
  for (int life = 0; life < 20 && player.kills < 10; ++life) {
    if (player.death) respawn();
    steerUntil([&] { return player.kills >= 10 || player.death; }, hunt);
  }
  ASSERT_TRUE(steerUntil([&] { return player.death; }, blunder));
  tapWhenShown("RespawnButtonContinue");
  // Read after continuing, which keeps the level, whereas the ordinary respawn below returns it to
  // 1. The player scores on from here, so the stored best may be higher.
  const int best = player.zombieScore;
  EXPECT_GE(player.zombieLevel, 4);
  ASSERT_TRUE(steerUntil([&] { return player.death; }, blunder));
  respawn();
  EXPECT_EQ(player.zombieLevel, 1);

  for (const char* name : {"optionsButton", "menuButton", "quitYesButton"}) tapWhenShown(name);
  play.Wait(0.1s);
  EXPECT_EQ(play.game.SceneIndex(), sceneIndex::startMenu);
  EXPECT_EQ(play.game.store.Get(keys::savedNick), "Sam");
  EXPECT_GE(play.game.store.Get(keys::playerScore), best);
  EXPECT_GE(play.game.store.Get(keys::gameKills), 10);
  EXPECT_EQ(play.game.store.Get(Key<int>{"Card1Gotten"}), 1);
}

class EveryScene : public testing::TestWithParam<int> {};

/// Taps, drags with several fingers, types, resizes and waits, at random.
void MonkeyAbout(Driver& play, Random& random) {
  Input& input = play.game.input;
  // Reaches a tenth of the screen past each edge: on a width of 1280, x runs from -128 to 1408.
  const Vec2 pixel = play.game.ScreenSize() * Vec2{random.Range(-0.1f, 1.1f), random.Range(-0.1f, 1.1f)};
  const int finger = random.Range(0, 3);
  // Numbers from 9 up fall to the default, which makes tapping a button the likeliest action.
  switch (random.Range(0, 12)) {
    case 0: input.PointerDown(finger, pixel); break;
    case 1: input.PointerMove(finger, pixel); break;
    case 2: input.PointerUp(finger, pixel); break;
    case 3: input.Wheel(pixel, random.Range(-5.0f, 5.0f)); break;
    case 4: input.axes = {random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)}; break;
    case 5:
      play.game.Resize(
          random.Pick(std::array<Vec2, 4>{{{1024, 768}, {1280, 720}, {2520, 1080}, {640, 900}}}));
      break;
    case 6:
      // Typing needs a focused field. The strings include invalid UTF-8, characters of three and
      // four bytes, and quotes with a format sign and a newline.
      if (input.focus)
        play.Type(random.Pick(std::array{"GameManager", "\xff\xc0", "語🧟", " ", "'\"%s\n"}));
      break;
    case 7: play.Wait(Seconds(random.Range(0.0f, 6.0f))); break;
    case 8: play.game.Draw(); break;
    default:
      if (const auto buttons = play.Buttons(); !buttons.empty()) play.Tap(random.Pick(buttons));
  }
  play.Frame();
}

TEST_P(EveryScene, SurvivesAMonkeyAndAlwaysHasAWayOut) {
  Driver play({.seed = static_cast<std::uint32_t>(GetParam())});
  Random random(100 + GetParam());
  // The Driver outlives each spree, so later ones start from whatever the earlier ones stored or
  // resized.
  for (int spree = 0; spree < 3 * Endurance(); ++spree) {
    play.Load(GetParam());
    for (int action = 0; action < 120; ++action) MonkeyAbout(play, random);

    // The monkey may have left fingers down, which must not disturb the taps that look for the way
    // out.
    play.game.input.CancelPointers();
    const auto home = [&] {
      return play.game.SceneIndex() == sceneIndex::startMenu && play.CanTap("morvaneModeButton");
    };
    // The waits alone allow 300 s of game time to get home by random taps.
    for (int tries = 0; tries < 1500 && !home(); ++tries) {
      if (const auto buttons = play.Buttons(); !buttons.empty()) play.Tap(random.Pick(buttons));
      play.Wait(0.2s);
    }
    ASSERT_TRUE(home()) << "in scene " << play.game.SceneIndex() << ": "
                        << testing::PrintToString(play.Buttons());
  }
}

INSTANTIATE_TEST_SUITE_P(, EveryScene, testing::Range(0, sceneCount));

TEST(WholeGame, AKillAtAnyMomentLosesAtMostTheLastSecond) {
  const TempFolder folder;
  constexpr Key<int> frameKey{"frame"}, twinKey{"twin"};
  Random random(5);
  // The rounds share one folder, so each child opens what the last kill left and counts on from
  // the stored frame.
  for (int kill = 0; kill < 5 * Endurance(); ++kill) {
    std::array<int, 2> ends{};
    ASSERT_EQ(pipe(ends.data()), 0);
    const pid_t child = fork();
    if (child == 0) {
      Driver play({.dataFolder = folder.path, .seed = static_cast<std::uint32_t>(kill)});
      play.Load(sceneIndex::graves);
      play.Wait(3s);
      play.Tap("playButton");
      play.autopilot = true;
      for (int frame = play.game.store.Get(frameKey) + 1;; ++frame) {
        play.game.store.Set(frameKey, frame);
        play.game.store.Set(twinKey, frame);
        play.Frame();
        if (write(ends[1], &frame, sizeof frame) < 0) _exit(1);
      }
    }
    // The child must hold the only write end, or the draining loop below would never see the end
    // of the pipe.
    close(ends[1]);
    int reached = 0;
    // Blocks until the child has finished a frame, so the kill lands during play and not while
    // loading.
    ASSERT_GT(read(ends[0], &reached, sizeof reached), 0);
    std::this_thread::sleep_for(std::chrono::microseconds(random.Range(0, 60000)));
    ::kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    // Drains the pipe to the last frame that the child reported before it died.
    while (read(ends[0], &reached, sizeof reached) > 0) {
    }
    close(ends[0]);

    const Store store(folder.path);
    // If the last report was 500, the store must hold at least 440.
    EXPECT_GE(store.Get(frameKey), reached - 60);
    EXPECT_EQ(store.Get(frameKey), store.Get(twinKey)) << "changes are committed together";
    EXPECT_FALSE(exists(folder.path / "morvane.db.damaged-1"));
  }
}

// Large blocks that malloc maps separately are not in the first figure, so the second adds them.
std::size_t HeapBytes() { return mallinfo2().uordblks + mallinfo2().hblkhd; }

TEST(Soak, TwoAndAHalfHoursOfPlayLevelOffAndKeepTime) {
  ArenaPlay play(sceneIndex::graves, 4, [](Store& store) { store.Set(keys::skillRate, 11); });
  play.autopilot = true;
  const SPManager& manager = play.Manager();
  struct Peak {
    std::size_t objects = 0, calls = 0, heap = 0;
  };
  std::array<Peak, 5> halfHours;
  // The first storm is due 119 s from now and later ones 121 s apart. Setting the clock back 2 s
  // lets one check serve them all.
  Seconds lastStorm = play.game.Now() + 119s - 121s;
  for (Peak& peak : halfHours) {
    for (int cycle = 0; cycle < 15; ++cycle) {
      ASSERT_TRUE(play.WaitUntil([&] { return manager.stormIsActive; }, 125s));
      EXPECT_NEAR((play.game.Now() - std::exchange(lastStorm, play.game.Now())).count(), 121, 0.1);
      // The storm must be over by then, or the next wait would end at once on the same one.
      play.Wait(3s);
      peak = {std::max(peak.objects, play.CurrentScene().Objects().size()),
              std::max(peak.calls, play.CurrentScene().calls.Count()), std::max(peak.heap, HeapBytes())};
    }
    std::cout << peak.objects << " objects, " << peak.calls << " delayed calls, " << peak.heap / 1000
              << " kB\n";
  }
  // Growth is measured from the second half hour, leaving the first to warm up. A peak of 200
  // objects there allows 250 at the end.
  EXPECT_LE(halfHours.back().objects, halfHours[1].objects * 5 / 4);
  EXPECT_LE(halfHours.back().calls, halfHours[1].calls * 3 / 2);
  EXPECT_LE(halfHours.back().heap, halfHours[1].heap * 11 / 10);
  EXPECT_TRUE(play.WaitUntil([&] { return play.Rivals().front()->mover->moveSpeed == 34; }, 1200s))
      << "the late speeds";
}

TEST(Soak, TwoHundredSceneLoadsLeaveNothingBehind) {
  Driver play;
  std::vector<std::size_t> heapAfterRound;
  for (int load = 0; load < 16 * sceneCount; ++load) {
    play.Load(load % sceneCount);
    play.Wait(2.5s);
    if (play.CanTap("playButton")) play.Tap("playButton");
    play.Wait(0.4s);
    play.game.Draw();
    // Measured after the last scene of each round, so that every reading is taken in the same
    // scene.
    if (load % sceneCount == sceneCount - 1) heapAfterRound.push_back(HeapBytes());
  }
  // Compares with the fourth round, by which time whatever is loaded once and kept has had three
  // rounds to settle.
  EXPECT_LE(heapAfterRound.back(), heapAfterRound[3] + 1'000'000);
  EXPECT_LE(play.game.LastingScene().calls.Count(), 2U);
}

}  // namespace
}  // namespace morvane
