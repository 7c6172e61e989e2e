/*
 * Checks how cards are counted, awarded, repaired and matched with the achievements of the game
 * services. CardProgress stands for one match and CardCollection for the menu, and the two meet
 * only in the store, whose records the tests also write directly by their keys. A fake provider
 * notes the reports, and a callback gathers the pop-ups. Several tests begin a second match to
 * show that a result comes from the store.
 */
#include <set>

#include "frontend/cards/card_collection.h"
#include "frontend/cards/card_looks.h"
#include "frontend/cards/card_progress.h"
#include "frontend/fake_services.h"
#include "support.h"

namespace morvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Cards : testing::Test, EmptyGame {
  int Get(std::string_view key) { return game.store.Get(Key<int>{key}); }
  void Set(std::string_view key, int value) { game.store.Set(Key<int>{key}, value); }

  CardProgress StartMatch() {
    services.signedIn = true;
    // Every match of a test adds to the same list, so a card awarded again in a later match shows
    // up as a second entry.
    return {game, [this](int card) { popUps.push_back(card); }};
  }

  void Sync(std::initializer_list<int> completedCards) {
    // Card 2 is listed as not completed, so the list is not empty even when a test completes
    // nothing.
    std::vector<Achievement> achievements{{std::string(CardOf(2).achievement), false}};
    for (const int card : completedCards)
      achievements.push_back({std::string(CardOf(card).achievement), true});
    menu.LoadCardsValues();
    menu.SyncUnlockedAchievements(achievements);
  }

  FakeServices& services = FakeServices::Install(game);
  CardCollection menu{game.store};
  std::vector<int> popUps;
};

TEST_F(Cards, EachHasAnAchievementOfItsOwnAndItsPicturesAndSound) {
  std::set<std::string_view> achievements;
  for (const Card& card : cardTable) achievements.insert(card.achievement);
  // The set drops repeats, so two cards sharing an achievement would lower the count.
  EXPECT_EQ(achievements.size(), 81u);

  for (const CardLook& look : LoadCardLooks(game.assets)) {
    EXPECT_TRUE(game.art.Find(look.face) && game.art.Find(look.how)) << look.title;
    EXPECT_NO_THROW(game.mixer.Clip(look.sound)) << look.title;
  }
}

TEST_F(Cards, AreAwardedOnceAtTheirLastStep) {
  struct Case {
    int card, steps, storedAtGoal;
  };
  // Most of these cards keep their full count when won, but card 51 goes from 149 to a stored 1.
  for (const auto [card, steps, storedAtGoal] :
       {Case{14, 150, 150}, {18, 25, 25}, {36, 100, 100}, {51, 150, 1}, {69, 1, 1}}) {
    SCOPED_TRACE(card);
    const std::string key = "Card" + std::to_string(card);
    popUps.clear();
    services.calls.clear();
    CardProgress earlier = StartMatch();
    // The first match stops one step short, so the second can finish the card only if it takes up
    // the stored count.
    for (int step = 1; step < steps; ++step) earlier.Advance(card);
    EXPECT_EQ(Get(key + "CurrentValue"), steps - 1);
    EXPECT_EQ(Get(key + "Gotten"), 0);

    CardProgress cards = StartMatch();
    cards.Advance(card);
    // From here on the card is won, and another step, an award and a reset must all leave its
    // record, pop-up and report as they are.
    cards.Advance(card);
    cards.Award(card);
    cards.ResetProgress(card);
    EXPECT_EQ(Get(key + "Gotten"), 1);
    EXPECT_EQ(Get(key + "CurrentValue"), storedAtGoal);
    EXPECT_THAT(popUps, ElementsAre(card));
    EXPECT_THAT(services.calls, ElementsAre("report " + std::string(CardOf(card).achievement) + " 100"));
  }
}

TEST_F(Cards, AMatchOnlyBelievesTheSecondFlagOfCard35) {
  Set("Card35Gotten", 1);
  // The plain flag does not hold back the first award, which sets the second flag; that one then
  // silences the next match.
  StartMatch().Award(35);
  StartMatch().Award(35);
  EXPECT_THAT(popUps, ElementsAre(35));
  EXPECT_EQ(Get("Card35FixedGotten"), 1);
}

TEST_F(Cards, WithSpoiltRecordsCanStillBeEarned) {
  // A count of -40 is taken as 0, so one step makes 1. The largest int must complete card 2
  // without overflowing, and a flag of 7 does not pass for gotten.
  Set("Card1CurrentValue", -40);
  Set("Card2CurrentValue", std::numeric_limits<int>::max());
  Set("Card69Gotten", 7);
  CardProgress cards = StartMatch();
  for (const int card : {1, 2, 69}) cards.Advance(card);
  EXPECT_EQ(Get("Card1CurrentValue"), 1);
  EXPECT_THAT(popUps, ElementsAre(2, 69));
}

TEST_F(Cards, FiveAndSixteenAreTakenBackOnceWhenFirstSeenGotten) {
  for (const std::string key : {"Card5", "Card16"}) {
    // A load that finds the card not yet won must not use up the one taking back.
    menu.LoadCardsValues();
    EXPECT_EQ(Get(key + "FixGotten"), 0);
    for (const int stays : {0, 1}) {
      Set(key + "Gotten", 1);
      menu.LoadCardsValues();
      EXPECT_EQ(Get(key + "Gotten"), stays) << key;
    }
  }
}

TEST_F(Cards, SyncGrantsCompletedAchievementsAndRevokesOnlyThreeCards) {
  for (const char* key : {"Card5FixGotten", "Card16FixGotten", "Card35FixedGotten", "Card5Gotten",
                          "Card16Gotten", "Card35Gotten", "Card35CurrentValue", "Card7Gotten"})
    Set(key, 1);
  Set("Card5CurrentValue", 20);
  Sync({});
  EXPECT_TRUE(menu[5].gotten && menu[16].gotten && menu[35].gotten)
      << "nothing completed, so nothing revoked";

  // Card 18 is granted with a value of 1 and not its 25 steps. Card 7 is not listed and stays won,
  // while 5, 16 and 35 are revoked; card 5 keeps its value of 20, but 35 loses its own.
  Sync({1, 18});
  const std::map<std::string, int> expected{
      {"Card1Gotten", 1},        {"Card1CurrentValue", 10}, {"rated", 1},
      {"Card18CurrentValue", 1}, {"Card2Gotten", 0},        {"Card7Gotten", 1},
      {"Card5Gotten", 0},        {"Card5CurrentValue", 20}, {"Card16Gotten", 0},
      {"Card35Gotten", 0},       {"Card35FixedGotten", 0},  {"Card35CurrentValue", 0}};
  for (const auto& [key, value] : expected) EXPECT_EQ(Get(key), value) << key;
}

TEST_F(Cards, SyncKeepsCard35WhenItsAchievementIsListedLate) {
  StartMatch().Award(35);
  popUps.clear();
  // Card 1 stands first, so a sync that revokes on meeting any completed achievement would reach
  // 35 too late. The final award tells by its silence that the card was kept.
  Sync({1, 35});
  StartMatch().Award(35);
  EXPECT_THAT(popUps, IsEmpty());
}

}  // namespace
}  // namespace morvane
