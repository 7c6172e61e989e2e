#include <map>
#include <optional>
#include <set>

#include "arena/player/zombie_main_sp.h"
#include "arena/rival/zombie_main_aisp.h"
#include "play/arena_play.h"

namespace morvane {
namespace {

using testing::Contains;

/// The player and one rival, alone and touchable.
struct Duel : ArenaPlay {
  explicit Duel(int index = sceneIndex::graves) : ArenaPlay(index) { ClearTheField(); }

  static void Become(Zombie& zombie, Layer layer) {
    zombie.ChangeColorTo(TeamOf(layer).value_or(Team::Red));
    if (layer == Layer::Super) zombie.object.Get<ClassicStates>().ChangeToPurple();
    if (layer == Layer::Poisoned) zombie.object.Get<ClassicStates>().StartPoison();
  }
  void Die() {
    TouchWith(Tag::Explossion, player);
    Wait(3.1s);
  }
  void Grow(int kills) {
    while (player.kills < kills) player.AddKill();
  }

  ArenaPlayer& player = Player();
  ArenaRival& rival = *Rivals().front();
};

TEST(ClassicMatch, TheSkillRateSetsTheNumberOfRivalsAndPlayStartsOneMatch) {
  for (const auto& [skill, rivals] :
       std::map<int, std::size_t>{{-4, 30}, {2, 30}, {3, 40}, {5, 40}, {6, 60}, {10, 60}, {11, 65}}) {
    ArenaPlay play(sceneIndex::graves, 1,
                   [skill = skill](Store& store) { store.Set(keys::skillRate, skill); });
    play.Manager().SpawnZombiePlayer();
    EXPECT_EQ(play.Rivals().size(), rivals) << skill;
  }
}

TEST(ClassicMatch, EveryPairOfLayersHasItsOutcome) {
  // Rows are the player, columns the rival. P: the player dies. R: the rival dies. p, r: that one is
  // credited.
  constexpr std::array layers{Layer::Red, Layer::Cyan, Layer::Green, Layer::Super, Layer::Poisoned};
  const std::array<std::array<std::string, 5>, 5> outcomes{{{"", "Pr", "Rp", "Pr", "Rp"},
                                                            {"Rp", "", "Pr", "Pr", "Rp"},
                                                            {"Pr", "Rp", "", "Pr", "Rp"},
                                                            {"Rp", "Rp", "Rp", "R", "Rp"},
                                                            {"P", "P", "P", "P", "PRp"}}};
  for (int cell = 0; cell < 25; ++cell) {
    const Layer own = layers[cell / 5], other = layers[cell % 5];
    SCOPED_TRACE(testing::Message() << int(own) << " against " << int(other));
    Duel duel;
    Duel::Become(duel.player, own);
    Duel::Become(duel.rival, other);
    duel.rival.object.SetPosition(duel.player.object.Position() +
                                  Vec2{10, 0});  // near enough to count its kills
    duel.Wait(0.1s);
    duel.Touch(duel.rival.object, duel.player.object);
    EXPECT_EQ(std::string(duel.player.death, 'P') + std::string(duel.rival.death, 'R') +
                  std::string(duel.player.kills, 'p') + std::string(duel.rival.kills, 'r'),
              outcomes[cell / 5][cell % 5]);
    duel.Wait(1.3s);
    if (other == Layer::Poisoned && !duel.player.death) {
      EXPECT_EQ(duel.player.object.layer, Layer::Poisoned);
    }
    if (own == Layer::Poisoned && !duel.rival.death) {
      EXPECT_EQ(duel.rival.object.layer, Layer::Poisoned);
    }
  }
}

TEST(ClassicMatch, OneTouchIsOneKillAtEveryLevelAndFacing) {
  Duel duel;
  duel.Manager().currentStormTime = 1000s;
  ArenaRival& prey = duel.rival;
  const std::set<int> levelUps{2, 5, 9, 14, 20, 27, 35, 43, 51, 59, 67, 75};
  int level = 1, score = 0;
  for (int kill = 1; kill <= 78; ++kill) {
    ASSERT_TRUE(duel.WaitUntil([&] { return prey.figure.IsTouchable(); }, 10s));
    prey.ChangeColorTo(Team::Green);
    prey.zombieLevel = 1 + kill % topLevel;
    prey.Wear(prey.LevelForm());
    duel.player.ChangeColorTo(Team::Red);
    duel.player.body.SetVelocity({kill % 2 == 0 ? 5.0f : -5.0f, 0});
    score += 100 * prey.zombieLevel;
    level += static_cast<int>(levelUps.count(kill));

    duel.Touch(prey.object, duel.player.object);
    ASSERT_TRUE(prey.death);
    ASSERT_EQ(std::tuple(duel.player.kills, duel.player.zombieLevel, duel.player.zombieScore),
              std::tuple(kill, level, score));
  }
  EXPECT_EQ(duel.Stored("GameKills"), 78);
  EXPECT_EQ(duel.Stored("PlayerScore"), score);
}

TEST(ClassicMatch, AContinueKeepsTheLifeOnceAndARespawnStartsAgain) {
  Duel duel;
  duel.Die();
  duel.Tap("RespawnButton");
  duel.Wait(5.5s);
  duel.Grow(6);
  duel.Die();
  EXPECT_FALSE(duel.CanTap("RespawnButton"));
  duel.Tap("RespawnButtonContinue");
  EXPECT_EQ(std::tuple(duel.player.zombieLevel, duel.player.kills, duel.player.death),
            std::tuple(3, 6, false));

  duel.TouchWith(Tag::Explossion, duel.player);
  EXPECT_FALSE(duel.player.death) << "it is immune";
  duel.Wait(5.5s);
  duel.Die();
  EXPECT_FALSE(duel.CanTap("RespawnButtonContinue"));
  duel.Tap("RespawnButton");
  EXPECT_EQ(std::tuple(duel.player.zombieLevel, duel.player.kills), std::tuple(1, 0));
  EXPECT_EQ(duel.Stored("GameDeads"), 0) << "hazards do not count against the skill";
}

TEST(ClassicMatch, EveryMixOfStatesEndsInATeamThatShows) {
  const std::array causes{Tag::Jelly, Tag::Seagull, Tag::Dart, Tag::Twister, Tag::ColorBarrelCyan};
  Duel duel(sceneIndex::candy);
  duel.Manager().currentStormTime = 1000s;
  for (int mix = 0; mix < 25; ++mix) {
    const Tag first = causes[mix / 5], second = causes[mix % 5];
    SCOPED_TRACE(std::string(NameOf(first)) + " then " + std::string(NameOf(second)));
    for (const Tag cause : {first, second}) {
      for (Zombie* zombie : std::array<Zombie*, 2>{&duel.player, &duel.rival}) duel.TouchWith(cause, *zombie);
      duel.Wait(1s);
    }
    duel.Wait(9s);
    for (Zombie* zombie : std::array<Zombie*, 2>{&duel.player, &duel.rival}) {
      ASSERT_TRUE(TeamOf(zombie->object.layer));
      EXPECT_EQ(TeamOf(zombie->figure.zombieAnim.color), TeamOf(zombie->object.layer));
      EXPECT_EQ(TeamOf(zombie->figure.zombieNameText.color), TeamOf(zombie->object.layer));
      EXPECT_NE(zombie->figure.Worn().controller, "yeti");
      EXPECT_TRUE(zombie->figure.zombieAnimator.enabled);
      EXPECT_FLOAT_EQ(zombie->body.Mass(), zombie->defaultMass);
    }
    EXPECT_TRUE(duel.player.mover->enabled);
    duel.rival.object.SetPosition({100, 500});
  }
}

TEST(ClassicMatch, TheDeadStayStillAndUnseenWhateverFallsDue) {
  Duel duel(sceneIndex::snow);
  duel.TouchWith(Tag::Twister, duel.player);
  duel.TouchWith(Tag::Seagull, duel.player);
  duel.Die();
  const Vec2 grave = duel.player.object.Position();
  duel.game.input.axes = {1, 0};
  duel.Wait(8s);
  EXPECT_EQ(duel.player.object.Position(), grave);
  EXPECT_FALSE(duel.player.figure.currentShadow.object.IsShown());
  EXPECT_FALSE(duel.player.figure.IsTouchable());
}

TEST(ClassicMatch, TheStormChangesEveryTeamOnceAndABarrelCallsOffThePlayers) {
  for (const bool barrel : {false, true}) {
    Duel duel;
    duel.player.ChangeColorTo(Team::Red);
    duel.rival.ChangeColorTo(Team::Red);
    ASSERT_TRUE(duel.WaitUntil([&] { return duel.Manager().stormIsActive; }, 120s));
    duel.Wait(0.3s);
    EXPECT_THAT(duel.Sounds(), Contains("LightningSound"));
    duel.Manager().ResetStorm();  // or the barrel would meet the same storm again
    duel.Wait(0.3s);
    if (barrel) duel.TouchWith(Tag::ColorBarrelRed, duel.player);
    duel.Wait(3s);
    EXPECT_EQ(duel.player.object.layer == Layer::Red, barrel);
    EXPECT_NE(duel.rival.object.layer, Layer::Red);
  }
}

TEST(ClassicMatch, ANickNeverBreaksALookUpAndThePlayerLosesTies) {
  ArenaPlay play(sceneIndex::graves, 1, [](Store& store) { store.Set(keys::savedNick, "GameManager"); });
  play.Frame();
  EXPECT_EQ(play.Player().zombieName, "GameManager");
  EXPECT_THAT(play.Texts().at("ranking1"), testing::Not(testing::HasSubstr("GameManager")));
  EXPECT_EQ(play.CardProgressOf(48), 0);

  play.ClearTheField();
  play.Player().AddZombiePoints(9000);
  play.Wait(5s);
  EXPECT_EQ(play.Texts().at("ranking1"), "1.GameManager 9000");
  EXPECT_EQ(play.CardProgressOf(48), 1);
}

TEST(ClassicMatch, ARivalChasesItsPreyAndFleesItsEater) {
  for (const auto& [layer, seeks, flees] :
       {std::tuple(Layer::Green, true, false), std::tuple(Layer::Cyan, false, true),
        std::tuple(Layer::Red, false, false), std::tuple(Layer::Super, false, true)}) {
    Duel duel;
    duel.Wait(5s);
    Duel::Become(duel.player, layer);
    duel.rival.ChangeColorTo(Team::Red);
    duel.rival.object.SetPosition(duel.player.object.Position() + Vec2{15, 0});
    duel.Wait(4s);
    EXPECT_EQ(std::pair(duel.rival.zombieAI->seek, duel.rival.zombieAI->scape), std::pair(seeks, flees));
    if (seeks || flees) {
      const float away = seeks ? -1 : 1;
      EXPECT_TRUE(duel.WaitUntil([&] { return duel.rival.mover->MoveVector.x * away > 0.98f; }, 6s));
    }
  }
}

TEST(ClassicMatch, TheColourHintTurnsOnlyWhenTheTeamChanges) {
  Duel duel;
  const auto& hint = duel.CurrentScene().Get<Animator>("HandsCycle");
  const auto turns = [&] { return hint.CurrentPose().Root().rotation != 0; };
  EXPECT_FALSE(duel.WaitUntil(turns, 3s));
  duel.player.ChangeColorTo(AnotherTeam(*TeamOf(duel.player.zombieColor), duel.game.random));
  EXPECT_TRUE(duel.WaitUntil(turns, 0.1s));
}

TEST(ClassicMatch, TheRightSoundsPlay) {
  Duel duel;
  EXPECT_THAT(duel.Sounds(), testing::IsSupersetOf({"MusicGraves", "AmbienceGraves"}));
  duel.TouchWith(Tag::ColorBarrelRed, duel.player);
  EXPECT_THAT(duel.Sounds(), testing::IsSupersetOf({"ChangeColorSound", "ColorBarrelsSound", "TurboSound1"}));
  duel.Grow(1);
  duel.rival.ChangeColorTo(Team::Green);
  duel.Touch(duel.rival.object, duel.player.object);
  EXPECT_THAT(duel.Sounds(), testing::IsSupersetOf({"KidSqueeze", "ProfessorLaugh1", "LightningSound"}));
  duel.TouchWith(Tag::Explossion, duel.player);
  EXPECT_THAT(duel.Sounds(), testing::IsSupersetOf({"DeadSound", "MusicRespawning"}));
  EXPECT_THAT(duel.Sounds(), testing::Each(testing::Not(testing::AnyOf("MusicGraves", "TurboSound1"))));
}

/// The counts of kills at which a rival levels up in a life.
constexpr std::array rivalLevelUps{2, 4, 7, 12, 16, 20, 25, 30};

/// A rival of a duel, levelled up as its meals would, without a frame in between.
struct RivalGrowth : Duel {
  /// The levels and points that one level-up at a count of kills brings.
  std::pair<int, int> LevelUpAt(int kills) {
    const int level = grower.zombieLevel, score = grower.zombieScore;
    grower.kills = kills;
    grower.TestKills();
    return {grower.zombieLevel - level, grower.zombieScore - score};
  }

  ZombieMainAISP& grower = rival.object.Get<ZombieMainAISP>();
  ZombieAIManager& brain = *rival.zombieAI;
};

TEST(ClassicRival, NearThePlayerRisesOneLevelOnlyAtTheCountsItLandsOnAndNeverPastTheTop) {
  RivalGrowth duel;
  duel.brain.playerFar = false;
  EXPECT_EQ(duel.LevelUpAt(5), std::pair(0, 0)) << "five at once land on no count";
  for (int kills = 1; kills <= 31; ++kills) {
    const bool levelsUp = std::ranges::count(rivalLevelUps, kills) != 0;
    ASSERT_EQ(duel.LevelUpAt(kills), levelsUp ? std::pair(1, 100) : std::pair(0, 0)) << kills << " kills";
  }
  EXPECT_EQ(duel.grower.zombieLevel, 9);
  for (int more = 0; more < 5; ++more) duel.LevelUpAt(30);
  EXPECT_EQ(std::pair(duel.grower.zombieLevel, duel.grower.zombieScore), std::pair(13, 1300));
}

TEST(ClassicRival, WhileThePlayerIsDeadItRepeatsTheLastStepWithoutDrawing) {
  RivalGrowth duel;
  const auto levelUp = [&](bool far, bool playerDead) {
    duel.brain.playerFar = far;
    duel.brain.playerDead = playerDead;
    return duel.LevelUpAt(2);
  };
  const auto [drawn, bonus] = levelUp(true, false);
  ASSERT_THAT(drawn, testing::AllOf(testing::Ge(2), testing::Le(8)));
  EXPECT_EQ(bonus, 200 * drawn);
  EXPECT_EQ(levelUp(true, true), std::pair(drawn, bonus));
  EXPECT_EQ(duel.grower.kills, 2) << "no draw set them";
  EXPECT_EQ(levelUp(false, true), std::pair(1, 100));
  EXPECT_EQ(levelUp(true, true), std::pair(1, 100));
}

TEST(ClassicRival, AFreeEvolutionSetsTheKillsByItsLevelsAndByHowManyDrawsTheLifeHasHad) {
  // By levels drawn: the draw of a life from which the kills are set, to what, and to what before it (none:
  // they stay).
  struct Row {
    int fromDraw, kills;
    std::optional<int> earlier;
  };
  const std::map<int, Row> table{{2, {1, 2, {}}},  {3, {3, 7, 4}},    {4, {4, 12, {}}}, {5, {6, 16, {}}},
                                 {6, {8, 20, {}}}, {7, {10, 25, {}}}, {8, {10, 30, {}}}};
  RivalGrowth duel;
  std::set<std::pair<int, int>> drawn;
  for (int life = 0; life < 40; ++life) {
    ASSERT_TRUE(duel.WaitUntil([&] { return duel.rival.figure.IsTouchable(); }, 10s));
    duel.rival.object.SetPosition({100, 500});
    duel.rival.mover->enabled = false;
    for (int draw = 1; draw <= 12; ++draw) {
      const int before = rivalLevelUps[(life + draw) % rivalLevelUps.size()];
      const int level = duel.grower.zombieLevel;
      const auto [levels, bonus] = duel.LevelUpAt(before);
      const auto row = table.find(bonus / 200);
      ASSERT_TRUE(row != table.end() && bonus % 200 == 0) << bonus << " points";
      EXPECT_EQ(levels, std::min(level + row->first, topLevel) - level);
      EXPECT_EQ(duel.grower.kills,
                draw >= row->second.fromDraw ? row->second.kills : row->second.earlier.value_or(before))
          << row->first << " levels in draw " << draw;
      drawn.emplace(row->first, draw);
    }
    duel.TouchWith(Tag::Explossion, duel.rival);
    ASSERT_TRUE(duel.WaitUntil([&] { return duel.rival.death; }, 1s));
  }
  for (const auto& [levels, row] : table) {
    EXPECT_TRUE(drawn.contains({levels, row.fromDraw}) &&
                (row.fromDraw == 1 || drawn.contains({levels, row.fromDraw - 1})))
        << levels << " levels were not drawn on both sides of draw " << row.fromDraw;
  }
}

class EveryArena : public testing::TestWithParam<int> {};

TEST_P(EveryArena, KeepsItsRivalsInsideAndMovingAndBringsTheDeadBack) {
  ArenaPlay play(GetParam(), 3, [](Store& store) { store.Set(keys::skillRate, 11); });
  const auto rivals = play.Rivals();
  const Rect walls = play.CurrentScene().Get<Map>().walls;
  constexpr int rounds = 20;
  for (int round = 0; round < rounds; ++round) {
    std::vector<Rect> roamed;
    std::ranges::transform(rivals, std::back_inserter(roamed), [](const ArenaRival* rival) {
      return Rect::Around(rival->object.Position(), {});
    });
    std::vector<int> secondsDead(rivals.size());
    for (int second = 0; second < 30; ++second) {
      play.Wait(1s);
      for (std::size_t i = 0; i < rivals.size(); ++i) {
        const Vec2 circle = rivals[i]->object.Position() + rivals[i]->figure.Worn().circle.right.offset;
        ASSERT_TRUE(rivals[i]->death || walls.Contains(circle)) << circle.x << ", " << circle.y;
        roamed[i] = roamed[i].Including(rivals[i]->object.Position());
        secondsDead[i] = rivals[i]->death ? secondsDead[i] + 1 : 0;
        ASSERT_LE(secondsDead[i], 4);
      }
    }
    for (const Rect& area : roamed)
      EXPECT_GT(area.Size().Length(), 3) << "stuck at " << area.min.x << ", " << area.min.y;
  }
}

INSTANTIATE_TEST_SUITE_P(, EveryArena, testing::Values(2, 3, 4, 5, 6, 7, 8, 10));

}  // namespace
}  // namespace morvane
