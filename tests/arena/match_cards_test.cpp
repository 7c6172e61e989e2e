/*
 * Feeds one super-state meal per row to the match's card counting and compares the form cards'
 * stored values before and after it. Both character flags take part, with victims of several teams
 * or of none. The rows share one store, so counts pile up and a row means something only against
 * its own snapshot.
 */
#include "arena/player/match_cards.h"

#include <map>
#include <optional>
#include <set>

#include "frontend/cards/card_record.h"
#include "support.h"

namespace morvane {
namespace {

TEST(MatchCards, TheSuperStateStretchesAFewFormsWindowsForVictimsOfSomeTeams) {
  // The character, the team of a victim eaten in the super state, the life's kill that the meal makes, and
  // which of the form cards it counts for.
  struct Row {
    bool girl;
    std::optional<Team> victim;
    int kill;
    std::set<int> counted;
  };
  constexpr bool girl = true, boy = false;
  const std::set<int> formCards{4, 5, 8, 9, 19, 21};
  EmptyGame play;
  for (const Row& row : {Row{boy, {}, 9, {5}},
                         {boy, Team::Cyan, 9, {4, 5}},
                         {boy, Team::Green, 9, {5}},
                         {boy, Team::Green, 14, {19}},
                         {girl, {}, 9, {9}},
                         {girl, Team::Green, 9, {8, 9}},
                         {girl, Team::Cyan, 9, {8, 9}},
                         {girl, Team::Red, 9, {9}},
                         {girl, {}, 14, {21}},
                         {girl, Team::Green, 14, {9}},
                         {girl, Team::Cyan, 14, {9, 21}}}) {
    const auto values = [&] {
      std::map<int, int> value;
      for (const int card : formCards) value[card] = LoadCard(play.game.store, card).currentValue;
      return value;
    };
    // The snapshot is taken anew for each row, because card 5, for one, moves in the first three
    // rows and holds a different number before each of them.
    const auto before = values();
    MatchCards(CardProgress(play.game, [](int) {}), MapFlags{}, row.girl)
        .OnMeal({.kills = row.kill, .victimLevel = 1, .superVictim = row.victim});
    std::set<int> counted;
    for (const auto& [card, value] : values()) {
      if (value != before.at(card)) counted.insert(card);
    }
    // A card outside the row's set that moves fails as surely as a listed one that stays:
    // BooGirl's 14th kill on Green must move 9 and leave 21 alone.
    EXPECT_EQ(counted, row.counted) << (row.girl ? "BooGirl" : "Spookid") << "'s kill " << row.kill << " of "
                                    << (row.victim ? Traits(*row.victim).name : "no team");
  }
}

}  // namespace
}  // namespace morvane
