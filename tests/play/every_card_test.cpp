/*
 * Earns every card once in a real match and follows it from the deed to the pop-up, the
 * achievement and the album. CardHunt prepares the stored cards so that one is a step from its
 * goal and the others are gotten. Ways lists which deed, scene and figure earn which cards, and a
 * Deed is a function that drives a CardHunt, so that deeds can be joined with +. EveryCard looks
 * up the way of its card, runs it and checks the results. Two further tests check which meals and
 * level-ups count at all.
 */
#include <map>
#include <set>

#include "frontend/cards/card_record.h"
#include "frontend/services/game_services_manager.h"
#include "play/arena_play.h"
#include "race/racers/zombie_player.h"
#include "shared/collider_kinds.h"

namespace morvane {
namespace {

/// A match in which one card is a step from its goal, and the only one left to get.
struct CardHunt : ArenaPlay {
  CardHunt(int card, int index, bool girl)
      : ArenaPlay(
            index, 1,
            [card](Store& store) {
              // With the other cards already gotten, the pop-up and the progress can come from the
              // hunted card alone.
              for (const int other : AllCards()) StoreGotten(store, other, other != card);
              // One more count reaches the goal. A card of a single step starts from 0.
              StoreCurrentValue(store, card, CardOf(card).steps - 1);
              store.Set(keys::card35FixedGotten, card == 35 ? 0 : 1);
              for (const auto& repaired : {keys::card5FixGotten, keys::card16FixGotten})
                store.Set(repaired, 1);
            },
            girl) {
    GameServicesManager::Instance(game).LogInGoogleAccount();  // as the start menu would have
    if (index != sceneIndex::race) ClearTheField();
  }

  // Rivals dressed as a yeti are passed over. The search runs again at each poll, because rivals
  // become touchable while time passes.
  ArenaRival& TouchableRival() {
    const auto rivals = Rivals();
    const auto find = [&] {
      return std::ranges::find_if(rivals, [](const ArenaRival* rival) {
        return rival->figure.IsTouchable() && rival->figure.Worn().controller != "yeti";
      });
    };
    WaitUntil([&] { return find() != rivals.end(); }, 10s);
    return **find();
  }

  /// Has a rival of that team touch the player, who is red unless in the super state.
  void MeetRival(Team team, int level = 1) {
    ArenaRival& rival = TouchableRival();
    // Red is set again before each meeting, so the rival's team decides the outcome: green is
    // eaten, and cyan eats the player.
    if (Player().object.layer != Layer::Super) Player().ChangeColorTo(Team::Red);
    rival.ChangeColorTo(team);
    rival.zombieLevel = level;
    Touch(rival.object, Player().object);
  }

  // The level is the rival's and does not stop the meal. Each meal looks for a touchable rival
  // afresh, so one that has come back can be eaten again.
  void Eat(int meals, int level = 1) {
    Manager().currentStormTime = 1000s;
    while (meals-- > 0) MeetRival(Team::Green, level);
  }

  /// Steps onto something with that tag, as soon as there is one to touch.
  void StepOn(Tag tag) {
    const Collider* found = nullptr;
    // The colliders are collected anew at each poll, since what carries the tag may appear or be
    // switched on later. Those that a body cannot meet are left out.
    const auto look = [&] {
      for (const Collider* collider : AllColliders(tag)) {
        if (collider->IsEnabled() && collider->Kind().Meets(kinds::body)) found = collider;
      }
      return found != nullptr;
    };
    // A failed assertion leaves this function but not the test, which goes on to find the card not
    // gotten.
    ASSERT_TRUE(WaitUntil(look, 400s)) << NameOf(tag);
    Object& player = Player().object;
    // Moves by the distance between the collider centres, because an object's position need not be
    // the centre of its collider. From a body centre of (4, 2) to a thing at (10, 5), the player
    // moves by (6, 3).
    player.MoveBy(found->Bounds().Centre() - player.Get<Collider>().Bounds().Centre());
    Wait(0.1s);
  }

  std::vector<const Collider*> AllColliders(Tag tag) {
    std::vector<const Collider*> colliders;
    for (const Object* object : CurrentScene().WithTag(tag))
      std::ranges::copy(object->All<Collider>(), std::back_inserter(colliders));
    return colliders;
  }
};

using Deed = std::function<void(CardHunt&)>;

// The arguments are captured by value, so the deed can be stored in the table and run later.
Deed Eat(int meals, int level = 1) {
  return [=](CardHunt& hunt) { hunt.Eat(meals, level); };
}
Deed StepOn(Tag tag) {
  return [=](CardHunt& hunt) { hunt.StepOn(tag); };
}
Deed Linger(Seconds time) {
  return [=](CardHunt& hunt) { hunt.Wait(time); };
}
// Runs the deeds in the order written, which counts when the first prepares the second, as in
// stepping on something and then eating.
Deed operator+(const Deed& first, const Deed& second) {
  return [=](CardHunt& hunt) {
    first(hunt);
    second(hunt);
  };
}

void BeEaten(CardHunt& hunt) { hunt.MeetRival(Team::Cyan); }

// The meals come first, so that the 180 s are spent with the score they brought.
void Lead(CardHunt& hunt) {
  hunt.Eat(20, topLevel);
  hunt.Wait(180s);
}

void ScoreAGoal(CardHunt& hunt) {
  const Vec2 ball = hunt.CurrentScene().Get("BallSP(Clone)").Position();
  // The player starts 8 to the left of the ball and a little above its position, then walks right
  // and pushes it along.
  hunt.Player().object.SetPosition(ball + Vec2{-8, 2.85f});
  hunt.game.input.axes = {1, 0};
  hunt.Wait(6s);
}

/// Stays on a pier, with a rival in the way of any ball that flies.
void ManACannon(CardHunt& hunt) {
  hunt.StepOn(Tag::Cannon1);
  const auto balls = [&] { return hunt.CurrentScene().WithTag(Tag::Explossion); };
  hunt.WaitUntil([&] { return hunt.Stored("Card58CurrentValue") > 0 && !balls().empty(); }, 15s);
  hunt.Wait(0.5s);
  // The ball may have gone in the last half second, so the list is checked again before its first
  // entry is used.
  if (!balls().empty()) hunt.Touch(hunt.TouchableRival().object, *balls().front());
}

void WinTheRace(CardHunt& hunt) {
  hunt.Wait(30s);
  hunt.CurrentScene().Get<ZombiePlayer>().object.SetPosition({1760, -160});
  hunt.Wait(10s);
}

// One deed can earn several cards, but each card gets a match of its own in which the deed is done
// again.
struct Way {
  std::vector<int> cards;
  Deed deed;
  int scene = sceneIndex::graves;
  bool girl = false;
};

// The first way that lists a card is used. The meals are kills of one life, so many counts match
// the level steps: nine meals reach the level whose form counts for card 77.
std::vector<Way> Ways() {
  using namespace sceneIndex;  // NOLINT(google-build-using-namespace)
  constexpr bool asGirl = true;
  // clang-format off
  return {
      {{1, 2, 31, 41, 50}, Eat(1)},
      {{3, 15, 43, 76}, Eat(3)}, {{4}, Eat(5)}, {{5, 77}, Eat(9)}, {{19, 78}, Eat(14)}, {{20, 79}, Eat(20)},
      {{6}, Eat(1), graves, asGirl}, {{7}, Eat(3), graves, asGirl}, {{8}, Eat(5), graves, asGirl},
      {{9}, Eat(9), graves, asGirl}, {{21}, Eat(14), graves, asGirl}, {{22}, Eat(20), graves, asGirl},
      {{23, 80}, Eat(27)}, {{28, 81}, Eat(35)}, {{29, 69}, Eat(43)}, {{30, 53, 70}, Eat(51)},
      {{46, 54, 71}, Eat(59)}, {{72, 74}, Eat(67)}, {{73}, Eat(74)},
      {{18}, Eat(25)}, {{36}, Eat(100)}, {{51}, Eat(150)}, {{33}, Eat(1, 5)},
      {{42}, Eat(5, 10)}, {{34}, Eat(10, 10)}, {{35}, Eat(30, 10)}, {{52}, Eat(35, 10)},
      {{17}, BeEaten}, {{32, 48}, Lead}, {{10}, ScoreAGoal}, {{14, 75}, StepOn(Tag::ColorBarrelCyan)},
      {{16}, Linger(116s)}, {{24, 44}, Linger(25s)}, {{45}, Linger(25s), graves, asGirl},
      {{25}, Linger(25s), city}, {{11}, StepOn(Tag::Explossion), city},
      {{26}, Linger(25s), snow}, {{12}, StepOn(Tag::Twister), snow}, {{61, 67}, StepOn(Tag::Seagull), snow},
      {{62, 68}, StepOn(Tag::Seagull) + Eat(1), snow},
      {{27}, Linger(25s), candy}, {{13, 49}, StepOn(Tag::Jelly), candy},
      {{37}, Linger(25s), rocks}, {{39}, StepOn(Tag::Fire), rocks}, {{38}, StepOn(Tag::Dino), rocks},
      {{40}, StepOn(Tag::Jelly) + Eat(1), rocks}, {{47}, StepOn(Tag::Jelly) + StepOn(Tag::Dino), rocks},
      {{55}, Linger(25s), pirates}, {{57}, StepOn(Tag::Dino), pirates}, {{59, 65}, StepOn(Tag::Seagull), pirates},
      {{58, 60, 64, 66}, ManACannon, pirates},
      {{56, 63}, WinTheRace, race},
  };
  // clang-format on
}

class EveryCard : public testing::TestWithParam<int> {};

TEST_P(EveryCard, IsEarnedInPlayPopsUpUnlocksItsAchievementAndJoinsTheAlbum) {
  const int card = GetParam();
  const std::string face = "cards/face" + std::to_string(card);
  const auto ways = Ways();
  const auto way =
      std::ranges::find_if(ways, [&](const Way& each) { return std::ranges::count(each.cards, card) > 0; });
  // A card without a way fails here, so a new card needs an entry in Ways.
  ASSERT_NE(way, ways.end());

  CardHunt hunt(card, way->scene, way->girl);
  // Shows that the deed earns the card, and not the prepared store.
  ASSERT_FALSE(LoadCard(hunt.game.store, card).gotten);
  way->deed(hunt);
  ASSERT_TRUE(LoadCard(hunt.game.store, card).gotten);
  // The pop-up belongs to the match, so it has to be checked before the start menu is loaded.
  EXPECT_EQ(hunt.CurrentScene().Get<Image>("CardGottenFace").CurrentSprite()->name, face);

  std::vector<std::string> unlocked;
  hunt.Wait(0.2s);
  GameServices::Of(hunt.game).LoadAchievements([&](const std::vector<Achievement>& all) {
    for (const Achievement& achievement : all) {
      if (achievement.completed) unlocked.push_back(achievement.id);
    }
  });
  // The callback fills unlocked by reference and may come later, so time has to pass before the
  // list is read.
  hunt.Wait(0.2s);
  EXPECT_THAT(unlocked, testing::Contains(CardOf(card).achievement));

  hunt.Load(sceneIndex::startMenu);
  hunt.Wait(1s);
  hunt.Tap("cardsMenuButton");
  EXPECT_TRUE(std::ranges::any_of(hunt.CurrentScene().All<Image>(), [&](const Image* image) {
    return image->CurrentSprite() && image->CurrentSprite()->name == face;
  }));
}

TEST(MealCards, ThirtyThreeCountsOnlyTheFirstTwoMealsOfTheFifthToTheTwelfthLevel) {
  CardHunt hunt(33, sceneIndex::graves, false);
  const int before = hunt.CardProgressOf(33);
  // The meal that would be the life's kill number `kill`, of a rival of `level`; the one that counts is last.
  for (const auto& [kill, level] : {std::pair{1, topLevel}, {1, 4}, {3, 5}, {2, 12}}) {
    // One kill less than the wanted number, so the next meal becomes that kill.
    hunt.Player().kills = kill - 1;
    hunt.Eat(1, level);
    EXPECT_EQ(hunt.CardProgressOf(33), before + (level == 12 ? 1 : 0))
        << "kill " << kill << " of level " << level;
  }
  EXPECT_TRUE(LoadCard(hunt.game.store, 33).gotten);
}

TEST(LevelCards, EveryLevelUpCountsTheEvolutionsAndOnlyTheLevelReachedCountsForItsForm) {
  const std::set<int> evolutions{15, 43, 76};
  // The kill of a life that reaches each level, and the cards of the form that it reaches.
  const std::map<int, std::set<int>> levelUps{{2, {}},        {5, {}},        {9, {77}},      {14, {78}},
                                              {20, {79}},     {27, {80}},     {35, {81}},     {43, {69}},
                                              {51, {53, 70}}, {59, {54, 71}}, {67, {72, 74}}, {75, {}}};
  // Gathers the cards of all forms, so that a card counting at the wrong level shows up too.
  std::set<int> levelCards = evolutions;
  for (const auto& [kill, cards] : levelUps) levelCards.insert(cards.begin(), cards.end());

  for (const int scene : {sceneIndex::graves, sceneIndex::domination}) {
    ArenaPlay play(scene);
    ArenaPlayer& player = play.Player();
    // Runs past the last level-up at kill 75: kills 76 to 80 must count for none of these cards.
    for (int kill = 1; kill <= 80; ++kill) {
      std::map<int, int> before;
      for (const int card : levelCards) before[card] = play.CardProgressOf(card);
      player.AddKill();
      std::set<int> counted;
      for (const auto& [card, value] : before) {
        if (play.CardProgressOf(card) != value) counted.insert(card);
      }
      std::set<int> expected;
      if (const auto levelUp = levelUps.find(kill); levelUp != levelUps.end()) {
        // Kill 20, for example, must move cards 15, 43, 76 and 79 and no other of those watched.
        expected = evolutions;
        expected.insert(levelUp->second.begin(), levelUp->second.end());
      }
      EXPECT_EQ(counted, expected) << "kill " << kill << " in scene " << scene;
    }
    EXPECT_EQ(player.zombieLevel, topLevel);
  }
}

// The end of the range is exclusive, hence the + 1 to include the last card.
INSTANTIATE_TEST_SUITE_P(, EveryCard, testing::Range(1, cardCount + 1), testing::PrintToStringParamName());

}  // namespace
}  // namespace morvane
