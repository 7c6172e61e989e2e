/*
 * Turns the events of a match into progress on numbered cards. ArenaPlayer reports meals, levels,
 * scores and new lives; the handlers compare them with the constant tables, the character and the
 * map, and pass the matching cards to progress. Score goals award a card outright, while the other
 * tables advance it.
 */
#include "arena/player/match_cards.h"

#include <array>
#include <limits>

namespace morvane {
namespace {

enum class Who { Anyone, Spookid, BooGirl };
constexpr int any = std::numeric_limits<int>::max();

/// A card that counts the meals from one kill count of a life to another.
struct MealCard {
  // Both bounds are inclusive and are compared with a kill count that already includes the meal.
  // Windows may overlap: for Spookid, the fifth kill advances cards 3 and 4.
  int card;
  Who who = Who::Anyone;
  int from = 0, to = any;
};

// clang-format off
constexpr auto mealCards = std::to_array<MealCard>({
    {1}, {41}, {50},
    {2, Who::Spookid, 1, 2}, {3, Who::Spookid, 3, 5}, {4, Who::Spookid, 5, 8}, {5, Who::Spookid, 9, 13},
    {6, Who::BooGirl, 1, 2}, {7, Who::BooGirl, 3, 5}, {8, Who::BooGirl, 5, 8}, {9, Who::BooGirl, 9, 13},
    {18, Who::Anyone, 0, 25}, {51, Who::Anyone, 0, 150},
    {19, Who::Spookid, 14, 19}, {20, Who::Spookid, 20, 26}, {21, Who::BooGirl, 14, 19}, {22, Who::BooGirl, 20, 26},
    {23, Who::Anyone, 27, 34}, {28, Who::Anyone, 35, 42}, {29, Who::Anyone, 43, 50}, {30, Who::Anyone, 51, 58},
    {46, Who::Anyone, 59, 66}, {73, Who::Anyone, 74, any},
    {31}, {36, Who::Anyone, 0, 100},
});
// clang-format on

/// In the super state, a few windows are shifted for victims of one team.
struct SuperWindow {
  // Replaces both bounds of the same card in mealCards, while the character must still match. Card
  // 4 normally ends at 8 kills; with a Cyan victim it runs to 9, so kill 9 advances cards 4 and 5.
  // Card 21 with a Green victim starts at 15 and so passes over kill 14.
  int card;
  Team victim;
  int from, to;
};
constexpr auto superWindows = std::to_array<SuperWindow>({{4, Team::Cyan, 5, 9},
                                                          {8, Team::Green, 5, 9},
                                                          {8, Team::Cyan, 5, 9},
                                                          {9, Team::Green, 9, 14},
                                                          {9, Team::Cyan, 9, 14},
                                                          {21, Team::Green, 15, 19}});

/// A card and the level or score that counts for it.
using Mark = std::pair<int, int>;
// Levels are matched exactly, and one level may serve several cards: level 10 advances 53 and 70.
constexpr auto levelCards = std::to_array<Mark>({{53, 10},
                                                 {54, 11},
                                                 {77, 4},
                                                 {78, 5},
                                                 {79, 6},
                                                 {80, 7},
                                                 {81, 8},
                                                 {69, 9},
                                                 {70, 10},
                                                 {71, 11},
                                                 {72, 12},
                                                 {74, 12}});
// Points can jump past a goal, so OnScore tests for at least this score, and calls Award again at
// each later score.
constexpr auto scoreCards = std::to_array<Mark>({{34, 10000}, {35, 30000}, {42, 5000}, {52, 35000}});

constexpr auto mapCards = std::to_array<std::pair<int, bool MapFlags::*>>({{24, &MapFlags::graveyardMap},
                                                                           {25, &MapFlags::cityMap},
                                                                           {26, &MapFlags::snowMap},
                                                                           {27, &MapFlags::candyMap},
                                                                           {37, &MapFlags::rocksMap},
                                                                           {55, &MapFlags::piratesMap}});

}  // namespace

void MatchCards::OnMeal(const Meal& meal) {
  if (meal.victimLevel >= 5 && meal.victimLevel <= 12 && meal.kills <= 2) Advance({33});
  // Taken by value, because a super window may overwrite the bounds for this one meal. An empty
  // superVictim is unequal to every team, so ordinary meals keep the table's bounds.
  for (auto [card, who, from, to] : mealCards) {
    for (const SuperWindow& window : superWindows) {
      if (window.card != card || window.victim != meal.superVictim) continue;
      from = window.from;
      to = window.to;
    }
    const bool rightCharacter = who == Who::Anyone || (who == Who::BooGirl) == girl;
    if (rightCharacter && meal.kills >= from && meal.kills <= to) Advance({card});
  }
  if (meal.superVictim && map.rocksMap) Advance({40});
  if (meal.superVictim && map.snowMap) Advance({62, 68});
}

void MatchCards::OnLevelUp(int level) {
  Advance({15, 76, 43});
  for (const auto& [card, itsLevel] : levelCards) {
    if (level == itsLevel) Advance({card});
  }
}

void MatchCards::OnScore(int score) {
  for (const auto& [card, goal] : scoreCards) {
    if (score >= goal) progress.Award(card);
  }
}

void MatchCards::OnMatchPlayed() {
  for (const auto& [card, flag] : mapCards) {
    if (map.*flag) Advance({card});
  }
  Advance({girl ? 45 : 44});
}

void MatchCards::OnNewLife() {
  add11OnlyOneTime = false;
  // These are the meal cards capped at 25, 100 and 150 kills, whose count must be built up within
  // one life. A continued life calls OnContinue instead of this method, so this reset does not
  // touch it.
  for (const int card : {18, 36, 51}) progress.ResetProgress(card);
}

void MatchCards::OnBitten() {
  if (map.rocksMap) AdvanceOncePerLife(38);
  if (map.piratesMap) Advance({57});
}

void MatchCards::OnPurpleBeastMeal() {
  if (map.rocksMap) Advance({47});
}

void MatchCards::OnJelly() {
  if (map.candyMap) Advance({13, 49});
  if (map.rocksMap) OnFire();
}

void MatchCards::Advance(std::initializer_list<int> cards) {
  for (const int card : cards) progress.Advance(card);
}

// One flag serves whatever card is passed, so a second card sent through here in the same life
// would be blocked by the first. A card already gotten leaves the flag unset.
void MatchCards::AdvanceOncePerLife(int card) {
  if (add11OnlyOneTime || progress.IsGotten(card)) return;
  add11OnlyOneTime = true;
  Advance({card});
}

}  // namespace morvane
