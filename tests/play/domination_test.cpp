/*
 * Plays matches on the domination map and checks who eats whom by level and turbo, what the laser
 * does to a zombie, and how rivals chase, grow and respawn. Laboratory starts the match; LabDuel
 * also clears the field and lifts the player to level 2, so that a rival can be set smaller, equal
 * or bigger. The tests cause contacts with Touch or TouchWith, or let time run with Wait, and then
 * read kills, scores and states. Long timings are measured from a stored start, so that small
 * overruns do not add up.
 */
#include <set>
#include <tuple>

#include "domination/zombie_main_aisp_domination.h"
#include "play/arena_play.h"

namespace morvane {
namespace {

struct Laboratory : ArenaPlay {
  Laboratory() : ArenaPlay(sceneIndex::domination, 1, [](Store& store) { store.Set(keys::skillRate, 50); }) {}
};

/// The player at level 2 and one rival, alone and touchable.
struct LabDuel : Laboratory {
  // The two references below are bound before this body runs, so player can be used here. Two
  // kills are just what level 2 takes.
  LabDuel() {
    ClearTheField();
    player.AddKill();
    player.AddKill();
  }

  ArenaPlayer& player = Player();
  ArenaRival& rival = *Rivals().front();
};

TEST(Domination, TheSizeRuleHoldsFromBothSides) {
  // Twelve cells cover three rival levels times four turbo states: cell / 4 gives the level, bit 0
  // the player's turbo and bit 1 the rival's. Cell 6 is level 2 with the rival's turbo alone, so
  // the rival eats.
  for (int cell = 0; cell < 12; ++cell) {
    const int rivalLevel = 1 + cell / 4;
    const bool playerTurbo = (cell & 1) != 0, rivalTurbo = (cell & 2) != 0;
    SCOPED_TRACE(testing::Message() << "level " << rivalLevel << ", turbos " << playerTurbo << rivalTurbo);
    LabDuel lab;
    ArenaPlayer& player = lab.player;
    ArenaRival& rival = lab.rival;
    rival.zombieLevel = rivalLevel;
    if (playerTurbo) lab.TouchWith(Tag::LaserBlue, player);
    if (rivalTurbo) lab.TouchWith(Tag::LaserBlue, rival);
    const int rivalScore = rival.zombieScore;
    lab.Touch(rival.object, player.object);

    // A turbo decides between equal levels only. If both or neither have one at level 2, nobody
    // eats.
    const bool playerEats = rivalLevel == 1 || (rivalLevel == 2 && playerTurbo && !rivalTurbo);
    const bool rivalEats = rivalLevel == 3 || (rivalLevel == 2 && rivalTurbo && !playerTurbo);
    EXPECT_EQ(std::pair(rival.death, player.death), std::pair(playerEats, rivalEats));
    // The player's two kills from the setup are taken off, so both sides count meals of this
    // contact.
    EXPECT_EQ(std::pair(player.kills - 2, rival.kills), std::pair(int{playerEats}, int{rivalEats}));
    EXPECT_EQ(std::pair(lab.CardProgressOf(1), lab.Stored("GameDeads")),
              std::pair(int{playerEats}, int{rivalEats}));
    EXPECT_EQ(lab.Stored("PlayerScore"), playerEats ? 100 * rivalLevel : 0);
    EXPECT_EQ(rival.zombieScore - rivalScore, rivalEats ? 200 : 0) << "a meal of the level-2 player";
  }
}

// The second touch comes at 4 s. If it restarted the turbo, that would last until 12 s and the
// check at 8.3 s would fail.
TEST(Domination, TheLasersTurboEndsEightSecondsAfterItBeganHoweverOftenItIsTouched) {
  LabDuel lab;
  const std::array<ArenaZombie*, 2> zombies{&lab.player, &lab.rival};
  const Seconds start = lab.game.Now();
  for (ArenaZombie* zombie : zombies) lab.TouchWith(Tag::LaserBlue, *zombie);
  lab.Wait(4s);
  for (ArenaZombie* zombie : zombies) lab.TouchWith(Tag::LaserBlue, *zombie);
  for (const auto& [at, turbo] : {std::pair{7.9s, true}, {8.3s, false}}) {
    lab.Wait(start + at - lab.game.Now());
    for (ArenaZombie* zombie : zombies)
      EXPECT_EQ(zombie->InTurbo(), turbo) << zombie->object.name << " at " << at.count();
  }
}

// A rival waits 2 s between critters. The touch at 1.9 s must neither count nor restart the wait,
// or the one at 2.1 s would not be the third meal.
TEST(Domination, TheLaserLetsARivalEatACritterAgainAtOnceAndTheNextWaitIsAFullOne) {
  LabDuel lab;
  ArenaRival& rival = lab.rival;
  const int kills = rival.kills;
  lab.TouchWith(Tag::Seagull, rival);
  lab.TouchWith(Tag::LaserBlue, rival);
  const Seconds again = lab.game.Now();
  lab.TouchWith(Tag::Seagull, rival);
  EXPECT_EQ(rival.kills - kills, 2);
  for (const auto& [at, meals] : {std::pair{1.9s, 2}, {2.1s, 3}}) {
    lab.Wait(again + at - lab.game.Now());
    lab.TouchWith(Tag::Seagull, rival);
    EXPECT_EQ(rival.kills - kills, meals) << at.count() << " s after the laser";
  }
}

TEST(Domination, ARivalChasesASmallerPlayerAndFleesABiggerOneWhateverTheirTurbo) {
  // The last case has equal levels: the player's turbo would let it eat the rival, yet the rival
  // neither seeks nor flees.
  for (const auto& [rivalLevel, playerTurbo, seeks, flees] :
       {std::tuple(3, false, true, false), std::tuple(1, false, false, true),
        std::tuple(2, true, false, false)}) {
    SCOPED_TRACE(testing::Message() << "level " << rivalLevel << ", turbo " << playerTurbo);
    LabDuel lab;
    ArenaPlayer& player = lab.player;
    ArenaRival& rival = lab.rival;
    lab.Wait(15s);  // past the 20 s in which rivals leave the player alone
    if (playerTurbo) lab.TouchWith(Tag::LaserBlue, player);
    rival.zombieLevel = rivalLevel;
    rival.object.SetPosition(player.object.Position() + Vec2{15, 0});
    lab.Wait(2s);
    EXPECT_EQ(std::pair(rival.zombieAI->seek, rival.zombieAI->scape), std::pair(seeks, flees));
  }
}

// The steps are not the player's: 16 kills still mean level 4 here. The last pair drops from 75
// kills to 4, which fails if levels can only rise.
TEST(Domination, ARivalsLevelFollowsItsKillsDownAsWellAsUp) {
  Laboratory lab;
  auto& rival = lab.Rivals().front()->object.Get<ZombieMainAISPDomination>();
  for (const auto& [kills, level] : std::vector<std::pair<int, int>>{
           {1, 1}, {2, 2}, {5, 3}, {16, 4}, {17, 5}, {27, 6}, {28, 7}, {42, 8}, {74, 12}, {75, 13}, {4, 2}}) {
    rival.kills = kills;
    rival.TestKills();
    EXPECT_EQ(rival.zombieLevel, level) << kills << " kills";
  }
}

TEST(Domination, FortyRivalsGrowApartAndTheMachinesFireOnceACycle) {
  Laboratory lab;
  const Seconds start = lab.game.Now();
  EXPECT_EQ(lab.Rivals().size(), 40U);
  lab.Wait(60s);
  EXPECT_FLOAT_EQ(lab.game.timeScale, 1.52f);
  std::set<int> levels;
  for (const ArenaRival* rival : lab.Rivals()) levels.insert(rival->zombieLevel);
  EXPECT_GE(levels.size(), 3U);

  const auto& red = lab.CurrentScene().Get<Collider>("redLaser");
  const auto& blue = lab.CurrentScene().Get<Collider>("blueLaser");
  const auto& portal = lab.CurrentScene().Get<Animator>("Portal");
  // The lit floor is the first child of the laser's object, so the order of the children matters
  // here.
  const auto litFloor = [](const Collider& laser) {
    return laser.object.Children().front()->Get<SpriteRenderer>().enabled;
  };
  std::set<bool> blueOnes;
  for (int cycle = 0; cycle < 6; ++cycle) {
    EXPECT_FALSE(litFloor(red) || litFloor(blue)) << "before cycle " << cycle;
    // The checks of a cycle use up 14.2 s after the portal opens, which leaves about 107 s of the
    // 121 s until it opens again.
    ASSERT_TRUE(lab.WaitUntil([&] { return portal.StateName() == "open"; }, 125s));
    EXPECT_NEAR((lab.game.Now() - start).count(), 119 + 121 * cycle, 0.5);
    EXPECT_THAT(lab.Sounds(), testing::IsSupersetOf({"Portal", "Laser"}));
    lab.Wait(2s);
    EXPECT_FALSE(red.IsEnabled()) << "it warns first";
    lab.Wait(11s);
    // Thirteen seconds after the portal opens, exactly one of the two lasers is on.
    EXPECT_NE(red.IsEnabled(), blue.IsEnabled());
    EXPECT_TRUE(litFloor(red.IsEnabled() ? red : blue));
    blueOnes.insert(blue.IsEnabled());
    lab.Wait(1.2s);
    EXPECT_FALSE(red.IsEnabled() || blue.IsEnabled());
  }
  EXPECT_EQ(blueOnes.size(), 2U) << "red and blue by turns of chance";
}

TEST(Domination, SomeRivalsFarFromThePlayerGrowByThemselvesFifteenSecondsAfterPlayAndEveryTenAfterThat) {
  Laboratory lab;
  const Seconds start = lab.game.Now();
  lab.ClearTheField();
  const auto rivals = lab.Rivals();
  const auto scores = [&] {
    std::vector<int> each;
    std::ranges::transform(rivals, std::back_inserter(each),
                           [](const ArenaRival* rival) { return rival->zombieScore; });
    return each;
  };
  std::set<std::size_t> growers;
  std::set<int> draws, startKills;
  std::vector<int> before;
  for (const Seconds step : {15s, 25s, 35s, 45s, 55s, 65s}) {
    SCOPED_TRACE(testing::Message() << step.count() << " s after Play");
    // Scores are read 0.1 s before and 0.1 s after a step falls due, at 14.9 s and 15.1 s for the
    // first, so a change between the readings belongs to that step.
    lab.Wait(start + step - 0.1s - lab.game.Now());
    if (!before.empty()) {
      EXPECT_EQ(scores(), before) << "nothing grows in between";
    }
    before = scores();
    lab.Wait(0.2s);
    const std::vector<int> after = scores();
    std::set<std::size_t> grown;
    for (std::size_t i = 0; i < rivals.size(); ++i) {
      if (after[i] == before[i]) continue;
      grown.insert(i);
      // A step draws from one to seven kills, then a free evolution of so many hundred points, which adds
      // kills by its draw; the best draw adds none in the first evolution of a life.
      const int drawn = (after[i] - before[i]) / 100;
      ASSERT_TRUE(drawn >= 1 && drawn <= 5 && after[i] - before[i] == 100 * drawn) << after[i] - before[i];
      draws.insert(drawn);
      // Taking off the kills that the evolution added leaves the step's own draw: a rival with 14
      // kills after an evolution of 300 points got 11 from it and drew 3.
      const int added = drawn == 5 && step == 15s ? 0 : std::array{0, 4, 11, 12, 16}[drawn - 1];
      startKills.insert(rivals[i]->kills - added);
    }
    // The first step settles who grows. Later steps must find the same rivals, with none joining
    // or dropping out.
    if (growers.empty()) growers = grown;
    EXPECT_EQ(grown, growers);
    before = after;
  }
  // Three in ten of them, by a draw of one in ten when they start.
  EXPECT_THAT(growers.size(), testing::AllOf(testing::Ge(4U), testing::Le(20U)));
  EXPECT_EQ(draws, (std::set{1, 2, 3, 4, 5}));
  EXPECT_EQ(startKills, (std::set{1, 2, 3, 4, 5, 6, 7}));
}

// The explosion and the laser lie on the same spot, so the laser touches the rival around its
// death as well. It must still come back to life and become touchable.
TEST(Domination, TheLaserNeverCostsARivalItsRespawnOrItsColliders) {
  Laboratory lab;
  lab.ClearTheField();
  ArenaRival& rival = *lab.Rivals().front();
  const Vec2 body = rival.object.Get<Collider>().Bounds().Centre();
  for (const Tag tag : {Tag::Explossion, Tag::LaserBlue}) {
    AddArea(lab.CurrentScene(), "Thing", tag, kinds::touchable, body, Shape::Box({2, 2}));
  }
  ASSERT_TRUE(lab.WaitUntil([&] { return rival.death; }, 1s));
  ASSERT_TRUE(lab.WaitUntil([&] { return !rival.death; }, 3.1s));
  // This touch falls between the return to life and the moment the colliders are due back, and
  // must not cancel the latter.
  rival.OnTriggerBegin(*lab.CurrentScene().WithTag(Tag::LaserBlue).back());
  EXPECT_TRUE(lab.WaitUntil([&] { return rival.figure.IsTouchable(); }, 2.6s));
}

TEST(Domination, ARivalsSmokeHasTheSizeOfTheLevelItDiedAt) {
  Laboratory lab;
  lab.ClearTheField();
  const auto rivals = lab.Rivals();
  std::vector<float> sizes;
  // The number of sizes stored so far picks the rival, so the second case uses one that has not
  // died yet.
  for (const int kills : {0, 22}) {
    auto& rival = rivals[sizes.size()]->object.Get<ZombieMainAISPDomination>();
    rival.kills = kills;
    rival.TestKills();
    lab.TouchWith(Tag::Explossion, rival);
    ASSERT_TRUE(rival.death);
    const Object* smoke = lab.CurrentScene().Find("smoke");
    ASSERT_TRUE(smoke);
    sizes.push_back(smoke->scale.x);
    // The first smoke has to be gone, or the next search by name could find it again.
    ASSERT_TRUE(lab.WaitUntil([&] { return !lab.CurrentScene().Find("smoke"); }, 10s));
  }
  EXPECT_GT(sizes[1], sizes[0]);
}

}  // namespace
}  // namespace morvane
