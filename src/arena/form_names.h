#pragma once

#include <array>
#include <string_view>

namespace morvane {

inline constexpr int topLevel = 13;

/// The name of a level's controller, and of its sprites under "characters/" and "heads/".
constexpr std::string_view FormName(int level, bool girl) {
  constexpr std::array<std::string_view, topLevel> boys{
      "spookid",    "professor", "undertaker", "redneck", "zombenstein", "bigGrut", "berserker",
      "monsterker", "stonker",   "boulder",    "spiker",  "scarker",     "bulker"};
  constexpr std::array<std::string_view, 6> girls{"booGirl",     "professorGirl",   "undertakerGirl",
                                                  "redneckGirl", "zombensteinGirl", "bigGrutGirl"};
  return girl && level <= std::ssize(girls) ? girls[level - 1] : boys[level - 1];
}

}  // namespace morvane
