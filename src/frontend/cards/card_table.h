/*
 * Holds the fixed data of all 81 cards and the two functions that lead from card numbers to rows.
 * Card numbers run from 1 while the array runs from 0, so CardOf subtracts one and AllCards gives
 * the numbers to loop over. LoadCard limits stored progress by steps, while the album shows
 * progress against goal. All of it is constexpr, so there is nothing to set up and nothing changes
 * at run time.
 */
#pragma once

#include <array>
#include <numeric>
#include <string_view>

#include "frontend/services/achievement_ids.h"

namespace morvane {

// An aggregate filled by position: every row gives the first three values, and only cards 18, 36
// and 51 give the last two. Reordering the members would change what each number in the table
// means.
struct Card {
  // From 1 to albumPageCount. It does not rise with the card number: cards 28 to 36 are on page 3,
  // but 37 to 45 are on page 2.
  int page;  // of the album
  int goal;  // as the album shows it
  // A view, not a copy, so the text it points at has to outlive the table.
  std::string_view achievement;
  /// The cards for many eats in one life show a goal of 1 but count the eats.
  int steps = goal;
  // Both defaults copy goal, so card 1 gets 10 for each from its single 10. Card 36 has 100 for
  // both, while card 51 counts 150 steps but holds 1 here.
  int storedAtGoal = goal;
};

// Sizes the album's array of pages, so a card put on page 6 needs a sixth page object there as
// well as a new count here.
inline constexpr int albumPageCount = 5;
// Sizes the table, the records and the album's buttons together, and is the total that the album
// counts towards.
inline constexpr int cardCount = 81;
// The same three cards whose rows give steps of their own, so a new card of that kind needs an
// entry in both places.
inline constexpr std::array oneLifeCards{18, 36, 51};

// A row's position decides its card's number; the comments only repeat it. The number is also part
// of the store keys, so inserting or moving a row would hand stored progress to other cards. New
// rows go at the end, with cardCount raised. With too few rows the table would still compile and
// leave the last cards with a goal of 0.
inline constexpr std::array<Card, cardCount> cardTable{{
    /*  1 */ {1, 10, AchievementIds::achievement_10_total_kills},
    /*  2 */ {1, 20, AchievementIds::achievement_20_kills_spookid},
    /*  3 */ {1, 20, AchievementIds::achievement_20_kills_professor_boy},
    /*  4 */ {1, 20, AchievementIds::achievement_20_kills_undertaker_boy},
    /*  5 */ {1, 20, AchievementIds::achievement_20_kills_giant_redneck_boy},
    /*  6 */ {1, 20, AchievementIds::achievement_20_kills_boogirl},
    /*  7 */ {1, 20, AchievementIds::achievement_20_kills_professor_girl},
    /*  8 */ {1, 20, AchievementIds::achievement_20_kills_undertaker_girl},
    /*  9 */ {1, 20, AchievementIds::achievement_20_kills_giant_redneck_girl},
    /* 10 */ {1, 20, AchievementIds::achievement_20_goals},
    /* 11 */ {1, 20, AchievementIds::achievement_20_deads_nuclear_bomb},
    /* 12 */ {1, 20, AchievementIds::achievement_20_ice_cubes},
    /* 13 */ {1, 10, AchievementIds::achievement_jelly_10},
    /* 14 */ {1, 150, AchievementIds::achievement_change_color_150},
    /* 15 */ {1, 30, AchievementIds::achievement_30_total_evolutions},
    /* 16 */ {1, 50, AchievementIds::achievement_change_color_storm_50},
    /* 17 */ {1, 50, AchievementIds::achievement_killed_50},
    /* 18 */ {1, 1, AchievementIds::achievement_25_kills_1_game, 25, 25},
    /* 19 */ {2, 20, AchievementIds::achievement_20_kills_zombenstein_boy},
    /* 20 */ {2, 20, AchievementIds::achievement_20_kills_biggrut_boy},
    /* 21 */ {2, 20, AchievementIds::achievement_20_kills_zombenstein_girl},
    /* 22 */ {2, 20, AchievementIds::achievement_20_kills_biggrut_girl},
    /* 23 */ {2, 20, AchievementIds::achievement_20_kills_berserker},
    /* 24 */ {2, 10, AchievementIds::achievement_10_games_graves_town},
    /* 25 */ {2, 10, AchievementIds::achievement_10_games_nuclear_town},
    /* 26 */ {2, 10, AchievementIds::achievement_10_games_christmass_town},
    /* 27 */ {2, 10, AchievementIds::achievement_10_games_candy_town},
    /* 28 */ {3, 20, AchievementIds::achievement_20_kills_monsterker},
    /* 29 */ {3, 20, AchievementIds::achievement_20_kills_stonker},
    /* 30 */ {3, 20, AchievementIds::achievement_20_kills_boulder},
    /* 31 */ {3, 200, AchievementIds::achievement_200_total_kills},
    /* 32 */ {3, 1, AchievementIds::achievement_ranking_1},
    /* 33 */ {3, 5, AchievementIds::achievement_5_kills_level_1_to_level_5_or_higher},
    /* 34 */ {3, 1, AchievementIds::achievement_10000_score_1_game},
    /* 35 */ {3, 1, AchievementIds::achievement_30000_score_1_game},
    /* 36 */ {3, 1, AchievementIds::achievement_100_kills_1_game, 100, 100},
    /* 37 */ {2, 10, AchievementIds::achievement_10_games_rocks_town},
    /* 38 */ {2, 5, AchievementIds::achievement_5_dino_deads},
    /* 39 */ {2, 100, AchievementIds::achievement_100_fires_change_color},
    /* 40 */ {2, 30, AchievementIds::achievement_30_kills_purple_fire},
    /* 41 */ {2, 100, AchievementIds::achievement_100_total_kills},
    /* 42 */ {2, 1, AchievementIds::achievement_5000_score_1_game},
    /* 43 */ {2, 100, AchievementIds::achievement_100_total_evolutions},
    /* 44 */ {2, 40, AchievementIds::achievement_40_games_spookid},
    /* 45 */ {2, 40, AchievementIds::achievement_40_games_boogirl},
    /* 46 */ {4, 20, AchievementIds::achievement_20_kills_spiker},
    /* 47 */ {4, 5, AchievementIds::achievement_5_kills_dino},
    /* 48 */ {4, 5, AchievementIds::achievement_5_first_ranking},
    /* 49 */ {4, 50, AchievementIds::achievement_jelly_50},
    /* 50 */ {4, 400, AchievementIds::achievement_400_total_kills},
    /* 51 */ {4, 1, AchievementIds::achievement_150_kills_1_game, 150, 1},
    /* 52 */ {4, 1, AchievementIds::achievement_35000_score_1_game},
    /* 53 */ {4, 5, AchievementIds::achievement_5_evolutions_boulder},
    /* 54 */ {4, 5, AchievementIds::achievement_5_evolutions_spiker},
    /* 55 */ {3, 10, AchievementIds::achievement_10_games_pirates_town},
    /* 56 */ {3, 3, AchievementIds::achievement_3_games_halloween_race},
    /* 57 */ {3, 5, AchievementIds::achievement_5_deads_shark},
    /* 58 */ {3, 5, AchievementIds::achievement_5_cannons_activated},
    /* 59 */ {3, 5, AchievementIds::achievement_5_kills_seagull},
    /* 60 */ {3, 5, AchievementIds::achievement_5_kills_cannons},
    /* 61 */ {3, 10, AchievementIds::achievement_10_snowman_eated},
    /* 62 */ {3, 5, AchievementIds::achievement_5_yety_kills},
    /* 63 */ {3, 1, AchievementIds::achievement_1_halloween_race_won},
    /* 64 */ {4, 20, AchievementIds::achievement_20_cannons_activated},
    /* 65 */ {4, 25, AchievementIds::achievement_25_kills_seagull},
    /* 66 */ {4, 20, AchievementIds::achievement_20_kills_cannons},
    /* 67 */ {4, 25, AchievementIds::achievement_25_snowman_eated},
    /* 68 */ {4, 20, AchievementIds::achievement_20_yety_kills},
    /* 69 */ {4, 1, AchievementIds::achievement_1_stonker_evolution},
    /* 70 */ {4, 1, AchievementIds::achievement_1_boulder_evolution},
    /* 71 */ {4, 1, AchievementIds::achievement_1_spiker_evolution},
    /* 72 */ {4, 1, AchievementIds::achievement_1_scarker_evolution},
    /* 73 */ {5, 20, AchievementIds::achievement_20_kills_scarker},
    /* 74 */ {5, 5, AchievementIds::achievement_5_evolutions_scarker},
    /* 75 */ {5, 300, AchievementIds::achievement_change_color_300},
    /* 76 */ {5, 200, AchievementIds::achievement_200_total_evolutions},
    /* 77 */ {5, 10, AchievementIds::achievement_10_evolutions_redneck},
    /* 78 */ {5, 10, AchievementIds::achievement_10_evolutions_zombenstein},
    /* 79 */ {5, 10, AchievementIds::achievement_10_evolutions_biggrut},
    /* 80 */ {5, 10, AchievementIds::achievement_10_evolutions_berserker},
    /* 81 */ {5, 10, AchievementIds::achievement_10_evolutions_monsterker},
}};

/// Cards are numbered from 1.
constexpr const Card& CardOf(int card) { return cardTable.at(card - 1); }
constexpr std::array<int, cardCount> AllCards() {
  std::array<int, cardCount> numbers{};
  // Starting at 0 would make CardOf throw, since 0 - 1 turns into a huge unsigned index.
  std::iota(numbers.begin(), numbers.end(), 1);
  return numbers;
}

}  // namespace morvane
