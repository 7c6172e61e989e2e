/*
 * Plays real matches through the ArenaPlay fixture and checks their rules: who dies in a touch,
 * how kills raise levels, how long states last, and how rivals think. Most tests build a Duel, set
 * teams or states by hand, cause a touch, let the game's clock run and then read the zombies,
 * texts, sounds or stored counts. Rules bound to time are checked just before and just after the
 * moment, so the tests depend on how much time the helpers use up. RivalGrowth skips the frames
 * and drives a rival's level-ups directly, and EveryArena watches a crowd roam in several scenes.
 */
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
  // The preparation is handed to the base so that it can fill the store before the match reads it.
  // The clearing runs in the body, after the references below are bound, and takes 5.5 s of game
  // time; tests that measure from the start of play must allow for that or use ArenaPlay itself.
  explicit Duel(int index = sceneIndex::graves, const std::function<void(Store&)>& prepare = {})
      : ArenaPlay(index, 1, prepare) {
    ClearTheField();
  }

  // A layer without a team starts from Red, and the state is put on top afterwards, so a super or
  // poisoned zombie has a known team beneath its state. A team layer gets its colour and nothing
  // else.
  static void Become(Zombie& zombie, Layer layer) {
    zombie.ChangeColorTo(TeamOf(layer).value_or(Team::Red));
    if (layer == Layer::Super) zombie.object.Get<ClassicStates>().ChangeToPurple();
    if (layer == Layer::Poisoned) zombie.object.Get<ClassicStates>().StartPoison();
  }
  // The wait outlasts the three seconds before a button is offered, so a caller can tap the
  // respawn or the continue at once. It needs a touchable player: within the immunity after a
  // return the explosion does nothing.
  void Die() {
    TouchWith(Tag::Explossion, player);
    Wait(3.1s);
  }
  // The number is a total for the life, not an addition: with 6 kills, Grow(14) adds eight, and
  // Grow(6) adds none. Adding them singly makes the count land on each level-up on the way.
  void Grow(int kills) {
    while (player.kills < kills) player.AddKill();
  }
  // Serves as a mark: take it before an action, and MadeAfter then finds what the action has made.
  // This relies on new objects going to the end of the list with higher ids.
  int LastMade() { return CurrentScene().Objects().back()->id; }
  /// The objects of that name made after the one with that id, and not yet gone.
  std::vector<Object*> MadeAfter(int id, std::string_view name) {
    std::vector<Object*> made;
    for (const auto& object : CurrentScene().Objects()) {
      // Objects marked as destroyed may still be in the list until a later frame, so they are left
      // out here.
      if (object->id > id && object->name == name && !object->IsDestroyed()) made.push_back(object.get());
    }
    return made;
  }

  ArenaPlayer& player = Player();
  ArenaRival& rival = *Rivals().front();
};

TEST(ClassicMatch, TheSkillRateSetsTheNumberOfRivalsAndPlayStartsOneMatch) {
  // The rates stand on both sides of each step: 2 and 3, 5 and 6, 10 and 11. The -4 shows that a
  // rate below zero gets the smallest crowd as well.
  for (const auto& [skill, rivals] :
       std::map<int, std::size_t>{{-4, 30}, {2, 30}, {3, 40}, {5, 40}, {6, 60}, {10, 60}, {11, 65}}) {
    ArenaPlay play(sceneIndex::graves, 1,
                   [skill = skill](Store& store) { store.Set(keys::skillRate, skill); });
    // The fixture has already started the match, so this is a second start. If it began another
    // match, the number of rivals would come out too high.
    play.Manager().SpawnZombiePlayer();
    EXPECT_EQ(play.Rivals().size(), rivals) << skill;
  }
}

TEST(ClassicMatch, EveryPairOfLayersHasItsOutcome) {
  // Rows are the player, columns the rival. P: the player dies. R: the rival dies. p, r: that one is
  // credited.
  constexpr std::array layers{Layer::Red, Layer::Cyan, Layer::Green, Layer::Super, Layer::Poisoned};
  // Red eats green, green eats cyan and cyan eats red, while equal teams do nothing. Two cells are
  // not symmetric: super against super kills the rival without credit to either, and poison
  // against poison kills both but credits the player alone. A poisoned player who dies by touch
  // gives the rival no credit.
  const std::array<std::array<std::string, 5>, 5> outcomes{{{"", "Pr", "Rp", "Pr", "Rp"},
                                                            {"Rp", "", "Pr", "Pr", "Rp"},
                                                            {"Pr", "Rp", "", "Pr", "Rp"},
                                                            {"Rp", "Rp", "Rp", "R", "Rp"},
                                                            {"P", "P", "P", "P", "PRp"}}};
  for (int cell = 0; cell < 25; ++cell) {
    // The cell number splits into row and column: cell 7 is row 1 and column 2, a cyan player
    // against a green rival, where "Pr" is expected.
    const Layer own = layers[cell / 5], other = layers[cell % 5];
    SCOPED_TRACE(testing::Message() << int(own) << " against " << int(other));
    Duel duel;
    Duel::Become(duel.player, own);
    Duel::Become(duel.rival, other);
    duel.rival.object.SetPosition(duel.player.object.Position() +
                                  Vec2{10, 0});  // near enough to count its kills
    duel.Wait(0.1s);
    duel.Touch(duel.rival.object, duel.player.object);
    // Each string repeats its letter as often as the value says, with a bool counting as 0 or 1. A
    // kill credited twice would therefore show as "pp" and fail, which a plain check for more than
    // zero would miss.
    EXPECT_EQ(std::string(duel.player.death, 'P') + std::string(duel.rival.death, 'R') +
                  std::string(duel.player.kills, 'p') + std::string(duel.rival.kills, 'r'),
              outcomes[cell / 5][cell % 5]);
    // Poison passes to whoever survives a touch with a poisoned zombie, but not at once, hence the
    // wait. The checks skip a dead survivor, as in the cell where both are poisoned.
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
  // The 78 kills take several minutes, since the prey needs about 5.5 s to come back each time. A
  // storm comes about every two minutes and would change the teams, so its clock is set far away
  // from the cycle.
  duel.Manager().currentStormTime = 1000s;
  ArenaRival& prey = duel.rival;
  // The kill counts at which the player gains a level. There are twelve, so the level climbs from
  // 1 to 13 at kill 75, and the last three kills must leave it there.
  const std::set<int> levelUps{2, 5, 9, 14, 20, 27, 35, 43, 51, 59, 67, 75};
  int level = 1, score = 0;
  for (int kill = 1; kill <= 78; ++kill) {
    ASSERT_TRUE(duel.WaitUntil([&] { return prey.figure.IsTouchable(); }, 10s));
    prey.ChangeColorTo(Team::Green);
    // Runs through all the levels in turn: kill 1 meets level 2, kill 12 meets level 13 and kill
    // 13 meets level 1. The level is written directly, so the matching form has to be put on by
    // hand in the next step.
    prey.zombieLevel = 1 + kill % topLevel;
    prey.Wear(prey.LevelForm());
    duel.player.ChangeColorTo(Team::Red);
    // The sign of the speed turns the player left on odd kills and right on even ones, so both
    // facings are tried with the touch.
    duel.player.body.SetVelocity({kill % 2 == 0 ? 5.0f : -5.0f, 0});
    // A kill pays a hundred points for each level of the prey. The first prey has level 2, which
    // gives the 200 expected in the score text below; six rounds of 13 levels add up to 54600 at
    // the end.
    score += 100 * prey.zombieLevel;
    level += static_cast<int>(levelUps.count(kill));

    duel.Touch(prey.object, duel.player.object);
    // A hard assertion, because a prey that survived would put the counts of all later kills out
    // of step.
    ASSERT_TRUE(prey.death);
    ASSERT_EQ(std::tuple(duel.player.kills, duel.player.zombieLevel, duel.player.zombieScore),
              std::tuple(kill, level, score));
    if (kill == 1) {
      duel.Wait(5s);  // the score shown counts up to the new one, in yellow, and stops there
      EXPECT_EQ(duel.Texts().at("ScoreUI"), "SCORE: 200");
      EXPECT_EQ(duel.CurrentScene().Get<Text>("ScoreUI").color, colors::red);
    }
  }
  // The stored count must match the kills exactly, which shows that a touch lasting more than one
  // frame is not stored twice.
  EXPECT_EQ(duel.Stored("GameKills"), 78);
  EXPECT_EQ(duel.Stored("PlayerScore"), score);
}

TEST(ClassicMatch, AContinueKeepsTheLifeOnceAndARespawnStartsAgain) {
  Duel duel;
  duel.Die();
  duel.Tap("RespawnButton");
  // Outlasts the immunity after a respawn, which ends between 5.15 and 5.35 s; without it the next
  // Die would have no effect.
  duel.Wait(5.5s);
  // Six kills pass the level-ups at 2 and 5, which makes the level 3 expected after the continue.
  duel.Grow(6);
  duel.Die();
  // From level 2 the continue takes the place of the respawn, so the two buttons are not offered
  // together.
  EXPECT_FALSE(duel.CanTap("RespawnButton"));
  duel.Tap("RespawnButtonContinue");
  EXPECT_EQ(std::tuple(duel.player.zombieLevel, duel.player.kills, duel.player.death),
            std::tuple(3, 6, false));

  duel.TouchWith(Tag::Explossion, duel.player);
  EXPECT_FALSE(duel.player.death) << "it is immune";
  duel.Wait(5.5s);
  duel.Die();
  // The life is still at level 3, but its continue has been used, so only the respawn is left, and
  // that sets level and kills back to 1 and 0.
  EXPECT_FALSE(duel.CanTap("RespawnButtonContinue"));
  duel.Tap("RespawnButton");
  EXPECT_EQ(std::tuple(duel.player.zombieLevel, duel.player.kills), std::tuple(1, 0));
  EXPECT_EQ(duel.Stored("GameDeads"), 0) << "hazards do not count against the skill";
}

// The store starts at one kill and two deaths. The first kill stores 2. The next death stores 3
// and forgives the streak, so the kill after it counts from nothing: it stores 1, not 3, and lifts
// the skill from 0 to 1. The stored deaths still read 3 because no new death has written them.
TEST(ClassicMatch, ALosingStreakIsForgivenAtTheDeathThatMakesItSoTheNextKillRaisesTheSkill) {
  Duel duel(sceneIndex::graves, [](Store& store) {
    store.Set(keys::gameKills, 1);
    store.Set(keys::gameDeads, 2);
  });
  // The team of the rival that the red player meets, and the stored kills, deaths and skill after it. The
  // stored counts that a death forgives wait for their next change.
  for (const auto& [team, record] : {std::pair{Team::Green, std::tuple(2, 2, 0)},
                                     {Team::Cyan, std::tuple(2, 3, 0)},
                                     {Team::Green, std::tuple(1, 3, 1)}}) {
    ASSERT_TRUE(duel.WaitUntil([&] { return duel.rival.figure.IsTouchable(); }, 10s));
    // Both colours are set before each touch, since a zombie that has come back may wear another
    // team and the row's outcome depends on the pair.
    duel.player.ChangeColorTo(Team::Red);
    duel.rival.ChangeColorTo(team);
    duel.Touch(duel.rival.object, duel.player.object);
    EXPECT_EQ(std::tuple(duel.Stored("GameKills"), duel.Stored("GameDeads"), duel.Stored("SkillRate")),
              record);
    // One kill leaves the player at level 1, so the respawn is the button on offer. The last wait
    // lets the immunity run out before the next row's touch.
    if (duel.player.death) {
      duel.Wait(3.1s);
      duel.Tap("RespawnButton");
      duel.Wait(5.5s);
    }
  }
}

TEST(ClassicMatch, TheRatingPromptWaitsForTheFourthContinueAndAsksOnceInAMatch) {
  // The counter starts at two continues, so the first row makes it three and the second makes it
  // four, where the prompt appears. The third row goes on counting but must stay silent, as this
  // match has asked already.
  Duel duel(sceneIndex::graves, [](Store& store) { store.Set(keys::rateCounter, 2); });
  // Reaching level 5 from below earns another continue, and so does a new life.
  for (const auto& [kills, newLife, asked] :
       {std::tuple{6, false, false}, {14, false, true}, {6, true, false}}) {
    // The second row's continue is spent at level 5, so this death offers the respawn. It opens a
    // new life with a continue of its own and the kills back at zero.
    if (newLife) {
      duel.Die();
      duel.Tap("RespawnButton");
      duel.Wait(5.5s);
    }
    duel.Grow(kills);
    duel.Die();
    duel.Tap("RespawnButtonContinue");
    EXPECT_EQ(duel.CanTap("RateNo"), asked) << kills << (newLife ? " in a new life" : "");
    // The prompt is answered before time runs on, so that it is out of the way for the next row.
    if (asked) duel.Tap("RateNo");
    duel.Wait(5.5s);
  }
}

TEST(ClassicMatch, ThreeSecondsAfterADeathComesTheRespawnOrFromTheSecondLevelTheContinue) {
  Duel duel;
  for (const auto& [kills, offered, hidden] : {std::tuple{0, "RespawnButton", "RespawnButtonContinue"},
                                               {1, "RespawnButton", "RespawnButtonContinue"},
                                               {2, "RespawnButtonContinue", "RespawnButton"}}) {
    SCOPED_TRACE(kills);
    duel.Grow(kills);
    // Die is not used here, because its wait of 3.1 s would jump over the moment at 2.9 s when
    // neither button may be ready.
    duel.TouchWith(Tag::Explossion, duel.player);
    ASSERT_TRUE(duel.player.death);
    duel.Wait(2.9s);
    EXPECT_FALSE(duel.CanTap(offered));
    duel.Wait(0.2s);
    EXPECT_TRUE(duel.CanTap(offered));
    EXPECT_FALSE(duel.CanTap(hidden));
    duel.Tap(offered);
    duel.Wait(5.5s);
  }
}

TEST(ClassicMatch, TheDeadComeBackOnTimeAndAreSparedForAWhile) {
  Duel duel;
  // The collider through which the rival's brain notices others. It comes back later than the
  // rival's own touchability, so a rival can be eaten for about a second before it hunts again.
  const Collider& sense = duel.rival.zombieAI->object.Get<Collider>();
  struct Moment {
    Seconds at;
    bool dead, touchable, sensing;
  };
  Seconds start = duel.game.Now();
  duel.TouchWith(Tag::Explossion, duel.rival);
  // A rival lies dead for three seconds, then can be touched after two and a half more, and sees the
  // player after three and a half.
  for (const auto& [at, dead, touchable, sensing] : {Moment{2.9s, true, false, false},
                                                     {3.1s, false, false, false},
                                                     {5.4s, false, false, false},
                                                     {5.6s, false, true, false},
                                                     {6.4s, false, true, false},
                                                     {6.6s, false, true, true}}) {
    // Waits are counted from the common start and not from the row before. What a wait overshoots
    // by a part of a frame is thus made up for in the next one and cannot add up over the rows.
    duel.Wait(start + at - duel.game.Now());
    EXPECT_EQ(std::tuple(duel.rival.death, duel.rival.figure.IsTouchable(), sense.IsEnabled()),
              std::tuple(dead, touchable, sensing))
        << "at " << at.count() << " s";
  }

  duel.Die();
  duel.Tap("RespawnButton");
  // The player's time runs from the tap on the button, not from the death as for a rival, which
  // comes back by itself.
  start = duel.game.Now();
  for (const auto& [at, touchable] : {std::pair{5.15s, false}, {5.35s, true}}) {
    duel.Wait(start + at - duel.game.Now());
    EXPECT_EQ(duel.player.figure.IsTouchable(), touchable) << "the player at " << at.count() << " s";
  }
}

TEST(ClassicMatch, TheEventComesEveryTwoMinutesAfterAFiveSecondCountdown) {
  // A plain ArenaPlay, since a Duel would have used up 5.5 s of the first cycle before the start
  // could be noted.
  ArenaPlay play;
  const Seconds start = play.game.Now();
  struct Moment {
    Seconds at;
    const char* shown;
    bool storm;
  };
  // The last second of each cycle asks for a reset in every frame, and the next cycle counts from the last.
  for (const Moment m : {Moment{114.9s, "", false},
                         {115.1s, "5", false},
                         {115.6s, "4", false},
                         {117.1s, "3", false},
                         {118.4s, "2", false},
                         {118.6s, "1", false},
                         {118.95s, "1", false},
                         {119.05s, "", true},
                         {119.95s, "", true},
                         {120.1s, "", false},
                         {235.9s, "", false},
                         {236.1s, "5", false},
                         {239.9s, "1", false},
                         {240.1s, "", true}}) {
    SCOPED_TRACE(m.at.count());
    play.Wait(start + m.at - play.game.Now());
    const auto texts = play.Texts();
    const auto countdown = texts.find("stormCountDownText");
    // A text that is not in the scene counts as empty, so it makes no difference whether the
    // countdown is hidden or blank.
    EXPECT_EQ(countdown == texts.end() ? "" : countdown->second, m.shown);
    EXPECT_EQ(play.Manager().stormIsActive, m.storm);
  }
}

TEST(ClassicMatch, HalfAMinuteOfPlayCountsTheMatchOnceForItsTownAndItsCharacter) {
  using namespace sceneIndex;  // NOLINT(google-build-using-namespace)
  // The town cards, then Spookid's and BooGirl's.
  static constexpr std::array cards{24, 25, 26, 27, 37, 55, 44, 45};
  struct Town {
    int scene, card;
    bool girl;
  };
  for (const Town town : {Town{graves, 24, false},
                          {city, 25, true},
                          {snow, 26, false},
                          {candy, 27, false},
                          {rocks, 37, false},
                          {pirates, 55, false},
                          {temples, 0, true}}) {
    SCOPED_TRACE(town.scene);
    ArenaPlay play(town.scene, 1, {}, town.girl);
    // Gives one value per card in the order of the list, so that expected and real progress can be
    // compared as whole vectors and a count on a wrong card fails too. The list is static, which
    // lets the inner lambda read it without a capture.
    const auto each = [](const std::function<int(int)>& value) {
      std::vector<int> values(cards.size());
      std::ranges::transform(cards, values.begin(), value);
      return values;
    };
    // For the city with the girl, cards 25 and 45 are expected at 1 and the others at 0. The
    // temples have card 0, which is not in the list, so only the character's card moves there.
    const std::vector<int> none(cards.size()),
        once = each([&](int card) { return card == town.card || card == (town.girl ? 45 : 44) ? 1 : 0; });
    const auto counted = [&] { return each([&](int card) { return play.CardProgressOf(card); }); };
    play.Wait(29.9s);
    EXPECT_EQ(counted(), none);
    play.Wait(0.2s);
    EXPECT_EQ(counted(), once);
    // More than another half minute passes, which would show a count that repeats every thirty
    // seconds instead of once a match.
    play.Wait(31s);
    EXPECT_EQ(counted(), once);
  }
}

TEST(ClassicMatch, ADeathRumblesOnlyWhileVibrationIsOn) {
  for (const int saved : {0, 1}) {
    Duel duel(sceneIndex::graves, [saved](Store& store) { store.Set(keys::savedVibration, saved); });
    int rumbles = 0;
    duel.game.device.vibrate = [&rumbles] { ++rumbles; };
    duel.Die();
    // The setting is 0 or 1, and so is the expected count: silent when off, and exactly one rumble
    // for the death when on.
    EXPECT_EQ(rumbles, saved);
  }
}

TEST(ClassicMatch, EveryMixOfStatesEndsInATeamThatShows) {
  const std::array causes{Tag::Jelly, Tag::Seagull, Tag::Dart, Tag::Twister, Tag::ColorBarrelCyan};
  Duel duel(sceneIndex::candy);
  duel.Manager().currentStormTime = 1000s;
  for (int mix = 0; mix < 25; ++mix) {
    // Covers the 25 ordered pairs, a cause followed by itself among them. Mix 7 is causes 1 and 2,
    // a seagull and then a dart.
    const Tag first = causes[mix / 5], second = causes[mix % 5];
    SCOPED_TRACE(std::string(NameOf(first)) + " then " + std::string(NameOf(second)));
    for (const Tag cause : {first, second}) {
      for (Zombie* zombie : std::array<Zombie*, 2>{&duel.player, &duel.rival}) duel.TouchWith(cause, *zombie);
      // One second is shorter than any of these states lasts, so the second cause always falls
      // into the middle of the first.
      duel.Wait(1s);
    }
    // Together with the second before, this is 10 s after the second cause, longer than the
    // longest state, the player's 9 s of poison. Whatever is still changed now would stay changed.
    duel.Wait(9s);
    for (Zombie* zombie : std::array<Zombie*, 2>{&duel.player, &duel.rival}) {
      ASSERT_TRUE(TeamOf(zombie->object.layer));
      // Layer, body colour and name colour are set separately, so a state that ends in the wrong
      // order could leave them in different teams.
      EXPECT_EQ(TeamOf(zombie->figure.zombieAnim.color), TeamOf(zombie->object.layer));
      EXPECT_EQ(TeamOf(zombie->figure.zombieNameText.color), TeamOf(zombie->object.layer));
      EXPECT_NE(zombie->figure.Worn().controller, "yeti");
      EXPECT_TRUE(zombie->figure.zombieAnimator.enabled);
      EXPECT_FLOAT_EQ(zombie->body.Mass(), zombie->defaultMass);
    }
    EXPECT_TRUE(duel.player.mover->enabled);
    // Takes the rival away from the player, so that the two do not meet between mixes and change
    // each other's state.
    duel.rival.object.SetPosition({100, 500});
  }
}

TEST(ClassicMatch, EachStateLastsItsOwnTimeForThePlayerAndForARival) {
  using Holds = std::function<bool(const ArenaZombie&)>;
  // Each state is recognised by what it does to the zombie, such as a mover switched off or a form
  // worn, so the test notices when the effect ends and not merely when a timer does.
  const Holds stopped = [](const ArenaZombie& zombie) { return !zombie.mover->enabled; };
  const Holds purple = [](const ArenaZombie& zombie) { return zombie.object.layer == Layer::Super; };
  const Holds yeti = [](const ArenaZombie& zombie) { return zombie.figure.Worn().controller == "yeti"; };
  const Holds poisoned = [](const ArenaZombie& zombie) { return zombie.object.layer == Layer::Poisoned; };
  const Holds turbo = [](const ArenaZombie& zombie) { return zombie.InTurbo(); };
  struct Row {
    Tag cause;
    bool rival;
    Holds holds;
    Seconds lasts;
  };
  for (const auto& [cause, rival, holds, lasts] : {Row{Tag::Twister, false, stopped, 6.3s},
                                                   {Tag::Twister, true, stopped, 7s},
                                                   {Tag::Jelly, false, purple, 8.25s},
                                                   {Tag::Jelly, true, purple, 8.25s},
                                                   {Tag::Seagull, false, yeti, 8s},
                                                   {Tag::Seagull, true, yeti, 8s},
                                                   {Tag::Dart, false, poisoned, 9s},
                                                   {Tag::Dart, true, poisoned, 7s},
                                                   {Tag::ColorBarrelCyan, false, turbo, 8s},
                                                   {Tag::ColorBarrelCyan, true, turbo, 8s}}) {
    Duel duel(sceneIndex::snow);  // where a seagull is a snowman
    // The cast gives both branches the same base type; without it the conditional has no common
    // reference type for player and rival.
    ArenaZombie& zombie = rival ? static_cast<ArenaZombie&>(duel.rival) : duel.player;
    SCOPED_TRACE(testing::Message() << NameOf(cause) << " of the " << (rival ? "rival" : "player"));
    const Seconds start = duel.game.Now();
    duel.TouchWith(cause, zombie);
    // A state has to hold a tenth of a second before its time and be gone a tenth after. For the
    // player's twister that means on at 6.2 s and off at 6.4 s.
    for (const auto& [at, on] : {std::pair{lasts - 0.1s, true}, {lasts + 0.1s, false}}) {
      duel.Wait(start + at - duel.game.Now());
      EXPECT_EQ(holds(zombie), on) << "at " << at.count() << " s";
    }
  }
}

TEST(ClassicMatch, EachMealOfTheMapPaysItsKillsAndPointsAndIsEatenAgainAfterItsOwnTime) {
  using namespace sceneIndex;  // NOLINT(google-build-using-namespace)
  // Only the super state and the poison eat beasts. A seagull is a snowman on the snow map alone. In the
  // laboratory a rival near the player is paid for two level-ups as well.
  enum class Eater { player, rival, nearRival };
  struct Row {
    int scene;
    Eater eater;
    Tag meal;
    int kills, points;
    Seconds again;
  };
  for (const auto& [scene, eater, meal, kills, points, again] :
       {Row{pirates, Eater::player, Tag::Seagull, 1, 200, 5s},
        {graves, Eater::rival, Tag::Seagull, 1, 200, 5s},
        {rocks, Eater::player, Tag::Dino, 5, 2000, 10s},
        {rocks, Eater::rival, Tag::Dino, 5, 2000, 5s},
        {domination, Eater::player, Tag::Seagull, 1, 200, 1s},
        {domination, Eater::rival, Tag::Seagull, 1, 200, 2s},
        {domination, Eater::nearRival, Tag::Seagull, 1, 400, 2s}}) {
    SCOPED_TRACE(testing::Message() << NameOf(meal) << " of eater " << int(eater) << " in scene " << scene);
    Duel duel(scene);
    duel.Manager().currentStormTime = 1000s;
    ArenaZombie& zombie = eater == Eater::player ? static_cast<ArenaZombie&>(duel.player) : duel.rival;
    if (eater == Eater::nearRival) duel.rival.zombieAI->playerFar = false;
    const auto eat = [&] {
      // The super state lasts 8.25 s and a dino may take 10 s to be eaten again, so the state is
      // renewed before each bite. Otherwise the last bite would be tried without it.
      if (meal == Tag::Dino) Duel::Become(zombie, Layer::Super);
      duel.TouchWith(meal, zombie);
    };
    // Only the gains are compared, so the test does not depend on the kills and points that the
    // zombie starts with.
    const int kills0 = zombie.kills, score0 = zombie.zombieScore;
    const Seconds start = duel.game.Now();
    eat();
    // By now the kills that a dino gives one after another have all arrived, and the meal is still
    // 0.2 s from being edible. The bite that follows must therefore change nothing.
    duel.Wait(start + again - 0.2s - duel.game.Now());
    EXPECT_EQ(std::pair(zombie.kills - kills0, zombie.zombieScore - score0), std::pair(kills, points));
    eat();
    EXPECT_EQ(std::pair(zombie.kills - kills0, zombie.zombieScore - score0), std::pair(kills, points));
    duel.Wait(start + again + 0.1s - duel.game.Now());
    eat();
    // Points are paid at once, but a dino's kills trickle in, so right after the last bite only
    // the points can be expected to have doubled; of the kills it is enough that one more has
    // come.
    EXPECT_GT(zombie.kills - kills0, kills);
    EXPECT_EQ(zombie.zombieScore - score0, 2 * points);
    EXPECT_FALSE(zombie.death);
  }
}

TEST(ClassicMatch, IceLightensAZombieWhileItStandsThereAndARivalOnlyWhereTheMapHasIce) {
  using namespace sceneIndex;  // NOLINT(google-build-using-namespace)
  // Among the pirates a rival keeps the lightness when it steps off.
  struct Row {
    int scene;
    bool rival;
    float on, off;
  };
  for (const auto& [scene, rival, on, off] : {Row{graves, false, 0.3f, 0.7f},
                                              {snow, true, 0.3f, 0.72f},
                                              {pirates, true, 0.3f, 0.3f},
                                              {graves, true, 0.72f, 0.72f},
                                              {domination, false, 0.3f, 0.7f},
                                              {domination, true, 0.3f, 0.72f}}) {
    SCOPED_TRACE(testing::Message() << (rival ? "a rival" : "the player") << " in scene " << scene);
    Duel duel(scene);
    Zombie& zombie = rival ? static_cast<Zombie&>(duel.rival) : duel.player;
    // Laid at the centre of the zombie's collider rather than at its object's position, so that
    // the two overlap whatever the form's offset is.
    Object& ice = AddArea(duel.CurrentScene(), "Ice", Tag::Ice, kinds::touchable,
                          zombie.object.Get<Collider>().Bounds().Centre(), Shape::Box({2, 2}))
                      .object;
    duel.Wait(0.1s);
    EXPECT_FLOAT_EQ(zombie.body.Mass(), on);
    // Removing the ice has the same effect as stepping off it, without moving the zombie into
    // something else.
    ice.Destroy();
    duel.Wait(0.1s);
    EXPECT_FLOAT_EQ(zombie.body.Mass(), off);
  }
}

TEST(ClassicMatch, TheDinoEatenGivesItsFiveKillsOneAtATimeWithoutCountingThemForTheSkill) {
  Duel duel(sceneIndex::rocks);
  Duel::Become(duel.player, Layer::Super);
  const Seconds start = duel.game.Now();
  duel.TouchWith(Tag::Dino, duel.player);
  // The kills come 1.6 s apart, beginning with the bite: the second at 1.6 s and the fifth at 6.4
  // s. The row at 9 s shows that no sixth follows.
  for (const auto& [at, kills] : {std::pair{0.1s, 1}, {1.5s, 1}, {1.7s, 2}, {6.3s, 4}, {6.5s, 5}, {9s, 5}}) {
    duel.Wait(start + at - duel.game.Now());
    EXPECT_EQ(duel.player.kills, kills) << "at " << at.count() << " s";
  }
  // Five kills given singly land on the level-ups at 2 and 5. Given as one lump they would miss
  // the first of these counts.
  EXPECT_EQ(duel.player.zombieLevel, 3);
  EXPECT_EQ(duel.Stored("GameKills"), 0);
}

TEST(ClassicMatch, ABarrelTakenDuringAStateIsTheTeamThatItEndsIn) {
  for (const Tag state : {Tag::Jelly, Tag::Seagull}) {
    SCOPED_TRACE(NameOf(state));
    Duel duel(sceneIndex::snow);
    duel.Manager().currentStormTime = 1000s;
    const std::array<ArenaZombie*, 2> zombies{&duel.player, &duel.rival};
    for (ArenaZombie* zombie : zombies) {
      // Green differs from the barrel's red, so a zombie that simply went back to its earlier team
      // would be found out.
      zombie->ChangeColorTo(Team::Green);
      duel.TouchWith(state, *zombie);
    }
    duel.Wait(2s);
    for (ArenaZombie* zombie : zombies) {
      duel.TouchWith(Tag::ColorBarrelRed, *zombie);
      EXPECT_TRUE(zombie->InTurbo()) << zombie->object.name;
    }
    // This is 8.5 s after the state began, just past the 8.25 s of the jelly and the 8 s of the
    // seagull.
    duel.Wait(6.5s);
    for (ArenaZombie* zombie : zombies) {
      EXPECT_EQ(zombie->object.layer, Layer::Red);
      EXPECT_EQ(zombie->figure.zombieAnim.color, colors::red);
      EXPECT_NE(zombie->figure.Worn().controller, "yeti");
    }
  }
}

TEST(ClassicMatch, TheDeadStayStillAndUnseenWhateverFallsDue) {
  Duel duel(sceneIndex::snow);
  // Both effects are started before the death and end after it, at 6.3 and 8 s. Their endings
  // normally bring back movement and form, which must not happen to a dead player.
  duel.TouchWith(Tag::Twister, duel.player);
  duel.TouchWith(Tag::Seagull, duel.player);
  duel.Die();
  const Vec2 grave = duel.player.object.Position();
  // Holds the stick to the right, so a mover that came back on would carry the player off its
  // grave and break the exact comparison below.
  duel.game.input.axes = {1, 0};
  duel.Wait(8s);
  EXPECT_EQ(duel.player.object.Position(), grave);
  EXPECT_FALSE(duel.player.figure.currentShadow.object.IsShown());
  EXPECT_FALSE(duel.player.figure.IsTouchable());
}

TEST(ClassicMatch, TheStormChangesEveryTeamOnceAndABarrelCallsOffThePlayers) {
  for (const bool barrel : {false, true}) {
    Duel duel;
    // Without the barrel, the next storm changes them again.
    for (int storm = 1; storm <= (barrel ? 1 : 2); ++storm) {
      SCOPED_TRACE(testing::Message() << "storm " << storm);
      duel.player.ChangeColorTo(Team::Red);
      duel.rival.ChangeColorTo(Team::Red);
      // Gives the start of the storm to within a frame; the short waits below are all measured
      // from here.
      ASSERT_TRUE(duel.WaitUntil([&] { return duel.Manager().stormIsActive; }, 120s));
      duel.Wait(0.3s);
      EXPECT_THAT(duel.Sounds(), Contains("LightningSound"));
      duel.Wait(0.3s);
      ASSERT_TRUE(duel.Manager().stormIsActive);
      // At 0.6 s the storm has already reached the player, but the change is still to come. The
      // barrel must cancel a change that is pending, not just prevent one.
      if (barrel) duel.TouchWith(Tag::ColorBarrelRed, duel.player);
      // The player's team changes a second after the storm has reached it.
      duel.Wait(0.3s);
      EXPECT_EQ(duel.player.object.layer, Layer::Red);
      // The change falls between 0.9 and 1.15 s after the storm's start, and these two checks
      // enclose it.
      duel.Wait(0.25s);
      EXPECT_EQ(duel.player.object.layer == Layer::Red, barrel);
      // Looks again 3.6 s after the start, when the storm is over, to see that a second change has
      // not undone the first and that the barrel's effect has held.
      duel.Wait(2.45s);
      EXPECT_EQ(duel.player.object.layer == Layer::Red, barrel);
      EXPECT_NE(duel.rival.object.layer, Layer::Red);
      // The card counts storms lived through, whether or not the barrel kept the team.
      EXPECT_EQ(duel.CardProgressOf(16), storm);
    }
  }
}

TEST(ClassicMatch, ANickNeverBreaksALookUpAndThePlayerLosesTies) {
  ArenaPlay play(sceneIndex::graves, 1, [](Store& store) { store.Set(keys::savedNick, "GameManager"); });
  play.Frame();
  EXPECT_EQ(play.Player().zombieName, "GameManager");
  // Without points the player is behind the rivals, so its name must not lead the board, and the
  // card that counts leads stays at zero.
  EXPECT_THAT(play.Texts().at("ranking1"), testing::Not(testing::HasSubstr("GameManager")));
  EXPECT_EQ(play.CardProgressOf(48), 0);

  play.ClearTheField();
  play.Player().AddZombiePoints(9000);
  // The board is written every two seconds and the shown score needs time as well, so five seconds
  // cover both.
  play.Wait(5s);
  EXPECT_EQ(play.Texts().at("ranking1"), "1.GameManager 9000");
  EXPECT_EQ(play.CardProgressOf(48), 1);

  ArenaRival& rival = *play.Rivals().front();
  // Adds just what is missing to 9000, which makes an exact tie whatever the rival has earned
  // already. The player led before, so the order must really be turned round.
  rival.AddZombiePoints(9000 - rival.zombieScore);
  play.Wait(5s);
  EXPECT_EQ(play.Texts().at("ranking1"), "1." + rival.zombieName + " 9000");
  EXPECT_EQ(play.Texts().at("ranking2"), "2.GameManager 9000");
}

TEST(ClassicMatch, TheBoardIsWrittenEveryTwoSecondsAndCountsALeadOnceALifeAndAfterThreeMinutesForEver) {
  Duel duel;
  const Seconds play = duel.game.Now() - 5.5s;  // the field took that long to clear
  // The score is captured by copy, because the returned lambda outlives this call and its
  // parameter; the duel outlives both and is held by reference.
  const auto shows = [&](int score) {
    return [&, score] {
      return duel.Texts().at("ranking1") == "1." + duel.player.zombieName + " " + std::to_string(score);
    };
  };
  duel.player.AddZombiePoints(9000);
  ASSERT_TRUE(duel.WaitUntil(shows(9000), 2.2s));
  // The board has been written within the last frame, so this point has to wait almost the full
  // two seconds: not shown after 1.9 s, shown within the next 0.2 s.
  duel.player.AddZombiePoints(1);
  EXPECT_FALSE(duel.WaitUntil(shows(9001), 1.9s));
  EXPECT_TRUE(duel.WaitUntil(shows(9001), 0.2s));
  // Two more writings pass with the player still in front. Counting at each writing, and not once
  // a life, would bring the card above 1.
  duel.Wait(4s);
  EXPECT_EQ(duel.CardProgressOf(48), 1) << "one lead in a life";

  duel.Die();
  duel.Tap("RespawnButton");
  // The respawn has set the score back to zero, so the board has to show exactly 500, and this new
  // life may count a lead of its own.
  duel.player.AddZombiePoints(500);
  ASSERT_TRUE(duel.WaitUntil(shows(500), 2.2s));
  EXPECT_EQ(duel.CardProgressOf(48), 2);

  // From the scene's start, a couple of seconds before Play.
  for (const auto& [at, gotten] : {std::pair{175s, 0}, {181s, 1}}) {
    duel.Wait(play + at - duel.game.Now());
    EXPECT_EQ(duel.Stored("Card32Gotten"), gotten) << at.count() << " s after Play";
  }
}

TEST(ClassicMatch, ARivalChasesItsPreyAndFleesItsEater) {
  for (const auto& [layer, seeks, flees] :
       {std::tuple(Layer::Green, true, false), std::tuple(Layer::Cyan, false, true),
        std::tuple(Layer::Red, false, false), std::tuple(Layer::Super, false, true)}) {
    Duel duel;
    // With the 5.5 s of clearing, this passes the 10 s for which a rival in the graveyard leaves
    // the player alone.
    duel.Wait(5s);
    Duel::Become(duel.player, layer);
    duel.rival.ChangeColorTo(Team::Red);
    duel.rival.object.SetPosition(duel.player.object.Position() + Vec2{15, 0});
    duel.Wait(4s);
    EXPECT_EQ(std::pair(duel.rival.zombieAI->seek, duel.rival.zombieAI->scape), std::pair(seeks, flees));
    if (seeks || flees) {
      // The rival stands to the right of the player, so chasing means moving left and fleeing
      // means moving right. Multiplying by this sign lets one comparison serve both.
      const float away = seeks ? -1 : 1;
      EXPECT_TRUE(duel.WaitUntil([&] { return duel.rival.mover->MoveVector.x * away > 0.98f; }, 6s));
    }
  }
}

TEST(RivalBrain, FleesStraightAwayOnItsOwnScaleAndAWallOrAReSteerAreaCallsItOffForAWhile) {
  // Where the player stands from the rival's feet, and the way that the rival then flees: across by a fifth
  // less, and up or down by a quarter of what is over 2, kept to half a unit, or to 0.65 downwards unless it
  // is further still.
  struct Row {
    Vec2 player, flees;
  };
  // Worked through for the heights: 3 gives (3 - 2) / 4, so 0.25 downwards; 6 gives 1, which is
  // cut to 0.5. From -0.4 comes 0.6 upwards, still within 0.65, but -0.8 comes to 0.7 and falls
  // back to 0.5. Across, 10 becomes 8.
  for (const auto& [offset, flees] : {Row{{10, 6}, {-8, -0.5f}},
                                      {{10, -0.4f}, {-8, 0.6f}},
                                      {{10, -0.8f}, {-8, 0.5f}},
                                      {{-5, 3}, {4, -0.25f}}}) {
    SCOPED_TRACE(testing::Message() << "the player at " << offset.x << ", " << offset.y);
    Duel duel;
    duel.Wait(5s);
    duel.player.ChangeColorTo(Team::Cyan);
    duel.rival.ChangeColorTo(Team::Red);
    const Vec2 feet = duel.rival.order->GroundPosition() - duel.rival.object.Position();
    // The brain measures from the feet, so their distance from the object's position is taken off
    // too; without that the height differences in the rows would be wrong.
    duel.rival.object.SetPosition(duel.player.object.Position() - offset - feet);
    const Vec2 away = flees.Normalized();
    const auto fleeing = [&] { return (duel.rival.mover->MoveVector - away).Length() < 1e-3f; };
    EXPECT_TRUE(duel.WaitUntil(fleeing, 3s));

    // The wall pushes the rival a little, so its flight afterwards is only roughly the same.
    const auto fleeingStill = [&] { return duel.rival.mover->MoveVector.Dot(away) > 0.99f; };
    // The wall used below is one for the left side, so only the rows in which the rival flees to
    // the left go on; the last row flees to the right.
    if (offset.x < 0) continue;
    AddArea(duel.CurrentScene(), "Wall", Tag::AIWallLeft, kinds::wall, duel.rival.object.Position(),
            Shape::Box({1, 1}));
    duel.Frame();
    // The wall answers with a fixed push to the right, against the flight. The old direction
    // returns only after about three seconds.
    EXPECT_EQ(duel.rival.mover->MoveVector, (Vec2{0.95f, 0}));
    EXPECT_FALSE(duel.WaitUntil(fleeingStill, 2.9s));
    EXPECT_TRUE(duel.WaitUntil(fleeingStill, 1s));

    // A re-steer area sends it a new way, and it leaves the player alone for five seconds.
    AddArea(duel.CurrentScene(), "Resteer", Tag::AIWallUpdate, kinds::zone,
            duel.rival.zombieAI->object.Position(), Shape::Box({1, 1}));
    // One frame lets the new area be noticed before the time is taken.
    duel.Frame();
    EXPECT_FALSE(duel.WaitUntil(fleeingStill, 4.9s));
    EXPECT_TRUE(duel.WaitUntil(fleeingStill, 1s));
  }
}

TEST(RivalBrain, LeavesThePlayerAloneForAWhileAfterPlay) {
  struct Peace {
    int index;
    bool firstGame;
    Seconds time;
  };
  for (const auto& [index, firstGame, time] : {Peace{sceneIndex::graves, true, 60s},
                                               {sceneIndex::graves, false, 10s},
                                               {sceneIndex::domination, true, 30s},
                                               {sceneIndex::domination, false, 20s}}) {
    SCOPED_TRACE(testing::Message() << "scene " << index << (firstGame ? ", first game" : ""));
    const int played = firstGame ? 0 : 1;
    // A stored 0 marks a first game, which in the graveyard stretches the peace from 10 to 60 s.
    ArenaPlay play(index, 1, [played](Store& store) { store.Set(keys::savedFirstTime, played); });
    play.Manager().currentStormTime = 1000s;
    const std::vector<ArenaRival*> rivals = play.Rivals();
    for (ArenaRival* rival : rivals) {
      // Spreads the rivals 100 units apart by their ids, and the mover switched off below keeps
      // them there, so none of them eats or distracts the hunter.
      rival->object.SetPosition({rival->object.id * 100.0f, 500});
      rival->mover->enabled = false;
    }
    // Prey by its colour in the classic match, and by its size in the laboratory, where kills set the size.
    ArenaRival& hunter = *rivals.front();
    ArenaPlayer& player = play.Player();
    player.ChangeColorTo(Team::Green);
    hunter.ChangeColorTo(Team::Red);
    // The player has no kills yet, so two kills make the hunter the bigger one. In the classic
    // match the colours alone decide, and these values do no harm.
    hunter.kills = 2;
    hunter.zombieLevel = 2;
    // The loop above has moved the hunter away with the others; here it comes back within reach of
    // the player, with its mover still off so that it cannot wander out of range.
    hunter.object.SetPosition(player.object.Position() + Vec2{15, 0});

    const auto hunts = [&] { return hunter.zombieAI->seek; };
    // The hunter has its prey beside it all the time, so the only thing that holds it back is the
    // time of peace.
    EXPECT_FALSE(play.WaitUntil(hunts, time - 0.2s));
    EXPECT_TRUE(play.WaitUntil(hunts, 1s));
  }
}

TEST(ClassicMatch, PrintsComeOnceASecondOfMovementAndABarrelsStopAfterEightSeconds) {
  Duel duel;  // in the graveyard, where every zombie leaves mud prints as well
  std::vector<double> feet, mud;
  int seen = duel.LastMade();
  // Used as a condition for WaitUntil, but only to be run in every frame: it notes the time of new
  // prints and returns false, so the wait runs its full length. White prints are mud, the others
  // footprints.
  const auto note = [&] {
    for (Object* print : duel.MadeAfter(seen, "FootSteps")) {
      seen = print->id;
      (print->Get<SpriteRenderer>().color == colors::white ? mud : feet).push_back(duel.game.Now().count());
    }
    return false;
  };
  const double barrel = duel.game.Now().count();
  duel.TouchWith(Tag::ColorBarrelRed, duel.player);
  duel.WaitUntil(note, 3s);
  EXPECT_EQ(feet.size(), 1) << "standing still, only the barrel's own";
  EXPECT_TRUE(mud.empty());

  // Walking begins about 3 s after the barrel, so the turbo's remaining 5 s leave room for several
  // footprints before they stop.
  const double moving = duel.game.Now().count();
  duel.game.input.axes = {1, 0};
  duel.WaitUntil(note, 7s);
  const double end = duel.game.Now().count();
  struct Kind {
    std::string_view name;
    std::vector<double> times;
    double lastFrom, lastTo;
  };
  // The first footprint is dropped, since the barrel made it before any movement. The last must
  // fall in the final second of the 8 s turbo, whereas mud prints have to go on until the walk
  // ends.
  for (const auto& [name, times, lastFrom, lastTo] :
       {Kind{"footprints", {feet.begin() + 1, feet.end()}, barrel + 7, barrel + 8},
        Kind{"mud prints", mud, end - 1.05, end}}) {
    SCOPED_TRACE(name);
    ASSERT_GE(times.size(), 3);
    EXPECT_NEAR(times.front(), moving, 0.15);
    for (std::size_t k = 1; k < times.size(); ++k) {
      // A gap is never shorter than a second and may be longer by the few frames until the next
      // check, hence the narrow upper limit.
      EXPECT_GE(times[k] - times[k - 1], 1);
      EXPECT_LT(times[k] - times[k - 1], 1.05);
    }
    EXPECT_GE(times.back(), lastFrom);
    EXPECT_LE(times.back(), lastTo);
  }
}

TEST(ClassicMatch, ABarrelEndsTheTurboInABurstOfTheOldColourThatGrowsUpToTheEighthLevel) {
  Duel duel;
  ZombieEffects& effects = *duel.player.effects;
  // Gives the player another colour than the barrel's, so the burst and the new halo can be told
  // apart by colour.
  duel.player.ChangeColorTo(Team::Cyan);
  int seen = duel.LastMade();
  duel.TouchWith(Tag::ColorBarrelRed, duel.player);
  const std::vector<Object*> bursts = duel.MadeAfter(seen, "endHalo");
  ASSERT_EQ(bursts.size(), 1);
  const SpriteRenderer& burst = bursts[0]->Get<SpriteRenderer>();
  EXPECT_EQ(burst.color, colors::cyan);
  EXPECT_EQ(burst.sortingOrder, effects.halo.sortingOrder + 5);
  EXPECT_TRUE(effects.halo.enabled);
  EXPECT_EQ(effects.halo.color, colors::red);

  // Levels 1 and 9 on keep the burst's own size.
  constexpr std::array<float, topLevel> sizes{1, 1.5f, 2, 2.5f, 3, 3.5f, 4, 4.5f, 1, 1, 1, 1, 1};
  // Up to level 8 the size is 1 plus half a unit for each level above the first, so level 8 gives
  // 4.5; level 9 drops back to 1.
  for (int level = 1; level <= topLevel; ++level) {
    duel.player.zombieLevel = level;
    seen = duel.LastMade();
    effects.DissableHalo();
    // The checked access throws when no burst was made, which fails the test instead of reading
    // past an empty list.
    const Object& grown = *duel.MadeAfter(seen, "endHalo").at(0);
    EXPECT_EQ(grown.scale, (Vec2{sizes[level - 1], sizes[level - 1]})) << "level " << level;
  }
}

TEST(ClassicMatch, SmokeAndBloodGrowWithTheLevelAndARivalsABitMoreFromTheTenth) {
  Duel duel;
  // Level 1 keeps the effects' own size.
  using Sizes = std::array<float, topLevel>;
  constexpr Sizes player{1, 1.5f, 2, 2.5f, 3, 3.5f, 4, 4.5f, 4.5f, 4.5f, 4.5f, 4.5f, 4.5f};
  constexpr Sizes rival{1, 1.5f, 2, 2.5f, 3, 3.5f, 4, 4.5f, 4.5f, 4.6f, 4.6f, 4.6f, 4.6f};
  // Pairs each zombie with its own table. Both follow the same steps up to 4.5 at level 8, and the
  // rival's goes on to 4.6 from level 10.
  for (const auto& [zombie, sizes] :
       {std::pair<Zombie*, const Sizes&>{&duel.player, player}, {&duel.rival, rival}}) {
    for (int level = 1; level <= topLevel; ++level) {
      zombie->zombieLevel = level;
      const int seen = duel.LastMade();
      zombie->effects->SpawnSmoke(Team::Green);
      for (const char* part : {"smoke", "splat1", "splat2"}) {
        const std::vector<Object*> made = duel.MadeAfter(seen, part);
        // Exactly one of each part, so that an effect spawned twice does not pass on the size of
        // its first copy.
        ASSERT_EQ(made.size(), 1) << part;
        EXPECT_EQ(made[0]->scale, (Vec2{sizes[level - 1], sizes[level - 1]}))
            << part << " of " << zombie->object.name << " at level " << level;
      }
    }
  }
}

TEST(ClassicMatch, APoisonCloudGrowsWithTheLevelDrawsAboveItsZombieAndEndsWithIt) {
  Duel duel;
  ClassicStates& states = duel.player.object.Get<ClassicStates>();
  // Level 1 keeps the cloud's own size.
  constexpr std::array<float, topLevel> sizes{2.5f, 3.5f, 4, 6, 8, 9, 10, 11, 12, 13, 13.5f, 14, 14};
  for (int level = 1; level <= topLevel; ++level) {
    SCOPED_TRACE(testing::Message() << "level " << level);
    duel.player.zombieLevel = level;
    const int seen = duel.LastMade();
    states.StartPoison();
    Object& cloud = *duel.MadeAfter(seen, "Poison").at(0);
    EXPECT_EQ(cloud.Parent(), &duel.player.object);
    EXPECT_EQ(cloud.scale, (Vec2{sizes[level - 1], sizes[level - 1]}));
    // From level 7 on the cloud is raised by 5 units; below that it sits at the zombie's own
    // position.
    EXPECT_EQ(cloud.LocalPosition(), (Vec2{0, level >= 7 ? 5.0f : 0.0f}));
    EXPECT_EQ(cloud.Get<SpriteRenderer>().sortingOrder, duel.player.order->sortingOrderAsigned + 30);
    // Each level starts a new cloud, so the old one is removed before the next and does not pile
    // up on the player.
    cloud.Destroy();
  }
  duel.Frame();

  // The player's cloud lasts its nine seconds; the rival's goes with the rival.
  duel.player.zombieLevel = 1;
  int seen = duel.LastMade();
  states.StartPoison();
  // A handle can still be asked after its object has gone, which a plain pointer could not. The
  // checks below depend on that.
  const Handle<Object> own(*duel.MadeAfter(seen, "Poison").at(0));
  seen = duel.LastMade();
  duel.rival.object.Get<ClassicStates>().StartPoison();
  const Handle<Object> rivals(*duel.MadeAfter(seen, "Poison").at(0));
  const Seconds poisoned = duel.game.Now();
  const int order = own->Get<SpriteRenderer>().sortingOrder;
  // Moving the player down changes its drawing order. The cloud took its order when it was made
  // and is expected to keep it.
  duel.player.object.MoveBy({0, -20});
  duel.Wait(2s);
  EXPECT_NE(duel.player.order->sortingOrderAsigned + 30, order) << "the zombie has moved down";
  EXPECT_EQ(own->Get<SpriteRenderer>().sortingOrder, order);

  // An area is placed by hand instead of using TouchWith, so the wait can stop in the very frame
  // of the death. The cloud is still there in that frame and goes in the next.
  AddArea(duel.CurrentScene(), "Thing", Tag::Explossion, kinds::touchable,
          duel.rival.object.Get<Collider>().Bounds().Centre(), Shape::Box({2, 2}));
  ASSERT_TRUE(duel.WaitUntil([&] { return duel.rival.death; }, 0.1s));
  EXPECT_TRUE(rivals);
  duel.Frame();
  EXPECT_FALSE(rivals);
  // Takes off the time already spent since the poison began, and stops 0.05 s before the nine
  // seconds are over.
  duel.Wait(9s - 0.05s - (duel.game.Now() - poisoned));
  EXPECT_TRUE(own);
  duel.Wait(0.1s);
  EXPECT_FALSE(own);
}

TEST(ClassicMatch, TheColourHintTurnsOnlyWhenTheTeamChanges) {
  Duel duel;
  const auto& hint = duel.CurrentScene().Get<Animator>("HandsCycle");
  const auto turns = [&] { return hint.CurrentPose().Root().rotation != 0; };
  EXPECT_FALSE(duel.WaitUntil(turns, 3s));
  // The new team is drawn from those that differ from the present one, so the change is certain
  // whichever colour the player started with.
  duel.player.ChangeColorTo(AnotherTeam(*TeamOf(duel.player.zombieColor), duel.game.random));
  EXPECT_TRUE(duel.WaitUntil(turns, 0.1s));
}

TEST(ClassicMatch, TheRightSoundsPlay) {
  Duel duel;
  EXPECT_THAT(duel.Sounds(), testing::IsSupersetOf({"MusicGraves", "AmbienceGraves"}));
  duel.TouchWith(Tag::ColorBarrelRed, duel.player);
  EXPECT_THAT(duel.Sounds(), testing::IsSupersetOf({"ChangeColorSound", "ColorBarrelsSound", "TurboSound1"}));
  // One kill beforehand makes the rival below the second, which lifts the player to level 2. That
  // adds the sounds of a level-up and later makes the continue available.
  duel.Grow(1);
  duel.rival.ChangeColorTo(Team::Green);
  duel.Touch(duel.rival.object, duel.player.object);
  EXPECT_THAT(duel.Sounds(), testing::IsSupersetOf({"KidSqueeze", "ProfessorLaugh1", "LightningSound"}));
  duel.TouchWith(Tag::Explossion, duel.player);
  EXPECT_THAT(duel.Sounds(), testing::IsSupersetOf({"DeadSound", "MusicRespawning"}));
  // The turbo from the barrel would still be running here, so its sound must have been stopped by
  // the death and not by its own end.
  EXPECT_THAT(duel.Sounds(), testing::Each(testing::Not(testing::AnyOf("MusicGraves", "TurboSound1"))));
  duel.Wait(3.1s);
  duel.Tap("RespawnButtonContinue");
  EXPECT_THAT(duel.Sounds(),
              testing::AllOf(Contains("MusicGraves"), testing::Not(Contains("MusicRespawning"))));
}

/// The counts of kills at which a rival levels up in a life.
constexpr std::array rivalLevelUps{2, 4, 7, 12, 16, 20, 25, 30};

/// A rival of a duel, levelled up as its meals would, without a frame in between.
struct RivalGrowth : Duel {
  /// The levels and points that one level-up at a count of kills brings.
  std::pair<int, int> LevelUpAt(int kills) {
    // Level and score are read first and only the gains returned, so calls can follow one another
    // in a life. TestKills may itself change the kills, so a caller that needs the count has to
    // read it afterwards.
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
  // Five lies beyond the counts 2 and 4, so a rule that asked for at least so many kills would
  // wrongly give a level here.
  EXPECT_EQ(duel.LevelUpAt(5), std::pair(0, 0)) << "five at once land on no count";
  for (int kills = 1; kills <= 31; ++kills) {
    const bool levelsUp = std::ranges::count(rivalLevelUps, kills) != 0;
    ASSERT_EQ(duel.LevelUpAt(kills), levelsUp ? std::pair(1, 100) : std::pair(0, 0)) << kills << " kills";
  }
  EXPECT_EQ(duel.grower.zombieLevel, 9);
  // From level 9 the five repeats raise the level by only four, to 13, but each still pays 100
  // points: 800 from the loop above and 500 from here make 1300.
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
  // Far from the living player the number of levels is drawn at random, and each drawn level pays
  // 200 points.
  const auto [drawn, bonus] = levelUp(true, false);
  ASSERT_THAT(drawn, testing::AllOf(testing::Ge(2), testing::Le(8)));
  EXPECT_EQ(bonus, 200 * drawn);
  EXPECT_EQ(levelUp(true, true), std::pair(drawn, bonus));
  EXPECT_EQ(duel.grower.kills, 2) << "no draw set them";
  // Near the player the step is one level for 100 points. It then becomes the last step, so the
  // far call after it repeats this and not the earlier draw.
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
  // For example, a draw of 3 levels sets the kills to 4 in the first two draws of a life and to 7
  // from the third. A draw of 4 leaves them as they are until the fourth draw, and then sets 12.
  const std::map<int, Row> table{{2, {1, 2, {}}},  {3, {3, 7, 4}},    {4, {4, 12, {}}}, {5, {6, 16, {}}},
                                 {6, {8, 20, {}}}, {7, {10, 25, {}}}, {8, {10, 30, {}}}};
  RivalGrowth duel;
  std::set<std::pair<int, int>> drawn;
  for (int life = 0; life < 40; ++life) {
    ASSERT_TRUE(duel.WaitUntil([&] { return duel.rival.figure.IsTouchable(); }, 10s));
    // Keeps the rival far from the player and still, since only a far rival draws its levels.
    duel.rival.object.SetPosition({100, 500});
    duel.rival.mover->enabled = false;
    // Twelve draws go past the latest limit in the table, the tenth, so both of its sides can
    // occur in one life.
    for (int draw = 1; draw <= 12; ++draw) {
      // Takes another level-up count each time, so that kills left alone can be told from kills
      // that were set.
      const int before = rivalLevelUps[(life + draw) % rivalLevelUps.size()];
      const int level = duel.grower.zombieLevel;
      const auto [levels, bonus] = duel.LevelUpAt(before);
      // The points tell how many levels were drawn even when the top cuts the rise short: at level
      // 11 a draw of 4 raises by 2 but still pays 800.
      const auto row = table.find(bonus / 200);
      ASSERT_TRUE(row != table.end() && bonus % 200 == 0) << bonus << " points";
      EXPECT_EQ(levels, std::min(level + row->first, topLevel) - level);
      EXPECT_EQ(duel.grower.kills,
                draw >= row->second.fromDraw ? row->second.kills : row->second.earlier.value_or(before))
          << row->first << " levels in draw " << draw;
      drawn.emplace(row->first, draw);
    }
    // The number of draws starts again with a new life, so the rival has to die before the next
    // round of the loop.
    duel.TouchWith(Tag::Explossion, duel.rival);
    ASSERT_TRUE(duel.WaitUntil([&] { return duel.rival.death; }, 1s));
  }
  for (const auto& [levels, row] : table) {
    // The draws are random, so this makes sure that each row was met both at its limit and just
    // before it; otherwise the checks above could pass without having tried the change.
    EXPECT_TRUE(drawn.contains({levels, row.fromDraw}) &&
                (row.fromDraw == 1 || drawn.contains({levels, row.fromDraw - 1})))
        << levels << " levels were not drawn on both sides of draw " << row.fromDraw;
  }
}

class EveryArena : public testing::TestWithParam<int> {};

TEST_P(EveryArena, KeepsItsRivalsInsideAndMovingAndBringsTheDeadBack) {
  // The skill rate of 11 asks for the largest crowd, which gives the rivals the most occasions to
  // push each other into walls.
  ArenaPlay play(GetParam(), 3, [](Store& store) { store.Set(keys::skillRate, 11); });
  const auto rivals = play.Rivals();
  const Rect walls = play.CurrentScene().Get<Map>().walls;
  constexpr int rounds = 20;
  for (int round = 0; round < rounds; ++round) {
    // The roamed areas start anew in each round, so a rival that gets stuck late is not excused by
    // its earlier travels.
    std::vector<Rect> roamed;
    std::ranges::transform(rivals, std::back_inserter(roamed), [](const ArenaRival* rival) {
      return Rect::Around(rival->object.Position(), {});
    });
    std::vector<int> secondsDead(rivals.size());
    for (int second = 0; second < 30; ++second) {
      play.Wait(1s);
      for (std::size_t i = 0; i < rivals.size(); ++i) {
        // The walls are checked against the centre of the worn form's circle, as the object's own
        // position may lie elsewhere. The dead are left out.
        const Vec2 circle = rivals[i]->object.Position() + rivals[i]->figure.Worn().circle.right.offset;
        ASSERT_TRUE(rivals[i]->death || walls.Contains(circle)) << circle.x << ", " << circle.y;
        roamed[i] = roamed[i].Including(rivals[i]->object.Position());
        // Counts samples in a row and goes back to zero once the rival lives. Three seconds of
        // death can show up in three or four samples, hence the limit of 4.
        secondsDead[i] = rivals[i]->death ? secondsDead[i] + 1 : 0;
        ASSERT_LE(secondsDead[i], 4);
      }
    }
    for (const Rect& area : roamed)
      EXPECT_GT(area.Size().Length(), 3) << "stuck at " << area.min.x << ", " << area.min.y;
  }
}

// The values are scene indices passed on to ArenaPlay. A scene is watched only if its index is
// listed here.
INSTANTIATE_TEST_SUITE_P(, EveryArena, testing::Values(2, 3, 4, 5, 6, 7, 8, 10));

}  // namespace
}  // namespace morvane
