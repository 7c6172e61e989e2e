/*
 * Holds the ids under which progress and scores are reported, as compile-time views of string
 * literals. The manager hands an id on to the provider unchanged, and the local provider builds
 * its store keys from it: "Achievement/" plus the id for an unlock, the same with "/steps" added
 * for a count, and "Leaderboard/" plus the id for a score table. A step count finds its card by
 * comparing the id with the one in the card table, so the two must agree to the letter.
 */
#pragma once

#include <string_view>

namespace morvane {

/// What the game services call each achievement and the leaderboard. Players' records hold these
/// values, so they never change.
struct AchievementIds {
  using Id = std::string_view;

  // A constant's name is its value behind a prefix, since a C++ name cannot begin with a digit as
  // "10_games_pirates_town" does. Use the constant and not the text: a misspelt name fails to
  // compile, while a misspelt literal would quietly get a store key of its own.
  static constexpr Id achievement_the_zombenstein = "the_zombenstein";
  static constexpr Id achievement_10_games_pirates_town = "10_games_pirates_town";
  static constexpr Id achievement_150_kills_1_game = "150_kills_1_game";
  // The number in an id is only text to the local provider, which takes the steps needed from the
  // card table. If this id's card asked for 20 steps, a count of 19 would come to 95 percent and
  // stay locked, and 20 would unlock it.
  static constexpr Id achievement_20_kills_undertaker_boy = "20_kills_undertaker_boy";
  static constexpr Id achievement_5_kills_dino = "5_kills_dino";
  static constexpr Id achievement_the_giant_redneck = "the_giant_redneck";
  static constexpr Id achievement_5_kills_seagull = "5_kills_seagull";
  static constexpr Id achievement_the_biggrut = "the_biggrut";
  static constexpr Id achievement_5_dino_deads = "5_dino_deads";
  static constexpr Id achievement_20_kills_zombenstein_girl = "20_kills_zombenstein_girl";
  static constexpr Id achievement_5_yety_kills = "5_yety_kills";
  static constexpr Id achievement_5_evolutions_scarker = "5_evolutions_scarker";
  static constexpr Id achievement_5_first_ranking = "5_first_ranking";
  static constexpr Id achievement_5_cannons_activated = "5_cannons_activated";
  static constexpr Id achievement_5_evolutions_boulder = "5_evolutions_boulder";
  static constexpr Id achievement_1_halloween_race_won = "1_halloween_race_won";
  static constexpr Id achievement_20_ice_cubes = "20_ice_cubes";
  static constexpr Id achievement_1_scarker_evolution = "1_scarker_evolution";
  static constexpr Id achievement_30_kills_purple_fire = "30_kills_purple_fire";
  static constexpr Id achievement_100_fires_change_color = "100_fires_change_color";
  // The spelling, as it stands, is part of the store key. With another spelling here the local
  // provider would look under a new key and show the achievement as locked to a player who has it.
  static constexpr Id achievement_10_games_christmass_town = "10_games_christmass_town";
  static constexpr Id achievement_1_spiker_evolution = "1_spiker_evolution";
  static constexpr Id achievement_20_kills_monsterker = "20_kills_monsterker";
  static constexpr Id achievement_5_evolutions_spiker = "5_evolutions_spiker";
  static constexpr Id achievement_20_kills_stonker = "20_kills_stonker";
  // Keys are compared whole, so this id and "5_kills_seagull" have separate records, though one
  // ends with the other.
  static constexpr Id achievement_25_kills_seagull = "25_kills_seagull";
  static constexpr Id achievement_10_evolutions_monsterker = "10_evolutions_monsterker";
  static constexpr Id achievement_the_berserker = "the_berserker";
  static constexpr Id achievement_10_games_nuclear_town = "10_games_nuclear_town";
  static constexpr Id achievement_jelly_50 = "jelly_50";
  static constexpr Id achievement_10_snowman_eated = "10_snowman_eated";
  static constexpr Id achievement_20_kills_scarker = "20_kills_scarker";
  static constexpr Id achievement_10000_score_1_game = "10000_score_1_game";
  static constexpr Id achievement_10_games_graves_town = "10_games_graves_town";
  static constexpr Id achievement_1_boulder_evolution = "1_boulder_evolution";
  static constexpr Id achievement_20_goals = "20_goals";
  static constexpr Id achievement_20_kills_professor_boy = "20_kills_professor_boy";
  static constexpr Id achievement_10_evolutions_berserker = "10_evolutions_berserker";
  static constexpr Id achievement_20_kills_undertaker_girl = "20_kills_undertaker_girl";
  static constexpr Id achievement_30000_score_1_game = "30000_score_1_game";
  static constexpr Id achievement_20_kills_giant_redneck_boy = "20_kills_giant_redneck_boy";
  static constexpr Id achievement_the_monsterker = "the_monsterker";
  static constexpr Id achievement_score_2000 = "score_2000";
  static constexpr Id achievement_10_evolutions_zombenstein = "10_evolutions_zombenstein";
  static constexpr Id achievement_20_yety_kills = "20_yety_kills";
  static constexpr Id achievement_20_kills_zombenstein_boy = "20_kills_zombenstein_boy";
  static constexpr Id achievement_20_kills_boogirl = "20_kills_boogirl";
  static constexpr Id achievement_5000_score_1_game = "5000_score_1_game";
  static constexpr Id achievement_5_kills_level_1_to_level_5_or_higher =
      "5_kills_level_1_to_level_5_or_higher";
  static constexpr Id achievement_40_games_boogirl = "40_games_boogirl";
  static constexpr Id achievement_the_undertaker = "the_undertaker";
  static constexpr Id achievement_30_total_evolutions = "30_total_evolutions";
  static constexpr Id achievement_20_kills_biggrut_girl = "20_kills_biggrut_girl";
  static constexpr Id achievement_20_kills_cannons = "20_kills_cannons";
  // The local provider counts steps for each id apart: a step reported for this one adds nothing
  // to 100_total_kills or 400_total_kills. Progress meant for several ids has to be reported once
  // for each.
  static constexpr Id achievement_10_total_kills = "10_total_kills";
  static constexpr Id achievement_change_color_150 = "change_color_150";
  static constexpr Id achievement_200_total_kills = "200_total_kills";
  static constexpr Id achievement_ranking_1 = "ranking_1";
  static constexpr Id achievement_killed_50 = "killed_50";
  static constexpr Id achievement_change_color_storm_50 = "change_color_storm_50";
  static constexpr Id achievement_20_kills_biggrut_boy = "20_kills_biggrut_boy";
  static constexpr Id achievement_20_kills_giant_redneck_girl = "20_kills_giant_redneck_girl";
  static constexpr Id achievement_100_total_eats = "100_total_eats";
  static constexpr Id achievement_400_total_kills = "400_total_kills";
  static constexpr Id achievement_20_kills_spiker = "20_kills_spiker";
  static constexpr Id achievement_25_snowman_eated = "25_snowman_eated";
  static constexpr Id achievement_40_games_spookid = "40_games_spookid";
  static constexpr Id achievement_change_color_300 = "change_color_300";
  static constexpr Id achievement_10_games_candy_town = "10_games_candy_town";
  static constexpr Id achievement_35000_score_1_game = "35000_score_1_game";
  static constexpr Id achievement_5_deads_shark = "5_deads_shark";
  static constexpr Id achievement_40_eats = "40_eats";
  static constexpr Id achievement_jelly_10 = "jelly_10";
  static constexpr Id achievement_10_evolutions_redneck = "10_evolutions_redneck";
  static constexpr Id achievement_20_deads_nuclear_bomb = "20_deads_nuclear_bomb";
  static constexpr Id achievement_20_kills_boulder = "20_kills_boulder";
  // The local provider lists this one by name, ahead of the card table's achievements, both when
  // it loads them and when it shows them. Its picture and words are written there and do not come
  // from a card.
  static constexpr Id achievement_first_eat = "first_eat";
  static constexpr Id achievement_10_evolutions_biggrut = "10_evolutions_biggrut";
  static constexpr Id achievement_20_kills_berserker = "20_kills_berserker";
  static constexpr Id achievement_1_stonker_evolution = "1_stonker_evolution";
  static constexpr Id achievement_10_games_rocks_town = "10_games_rocks_town";
  static constexpr Id achievement_100_kills_1_game = "100_kills_1_game";
  static constexpr Id achievement_20_kills_professor_girl = "20_kills_professor_girl";
  static constexpr Id achievement_3_games_halloween_race = "3_games_halloween_race";
  static constexpr Id achievement_5_kills_cannons = "5_kills_cannons";
  static constexpr Id achievement_25_kills_1_game = "25_kills_1_game";
  static constexpr Id achievement_20_cannons_activated = "20_cannons_activated";
  static constexpr Id achievement_200_total_evolutions = "200_total_evolutions";
  static constexpr Id achievement_the_professor = "the_professor";
  static constexpr Id achievement_100_total_evolutions = "100_total_evolutions";
  // The id of a score table, not of an achievement, so it belongs in the calls that post a score
  // or show a table. The local provider opens this table when asked for the leaderboards as a
  // whole. Its first place keeps the score under "Leaderboard/highscore/1/score".
  static constexpr Id leaderboard_highscore = "highscore";
  static constexpr Id achievement_100_total_kills = "100_total_kills";
  static constexpr Id achievement_250_total_eats = "250_total_eats";
  // A new id appears in the local provider's list only once a card names it, since that list is
  // built from the card table and not from this struct.
  static constexpr Id achievement_20_kills_spookid = "20_kills_spookid";
};

}  // namespace morvane
