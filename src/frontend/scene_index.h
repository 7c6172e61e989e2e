#pragma once

#include <string_view>

namespace morvane {

/// Build indices. Nothing in the game loads the last two, the other ways into the start menu.
namespace sceneIndex {
inline constexpr int splash = 0, startMenu = 1;
inline constexpr int graves = 2, city = 3, snow = 4, candy = 5, rocks = 6, pirates = 7, temples = 8;
inline constexpr int race = 9, domination = 10;
inline constexpr int secondSplash = 11, titleIntro = 12;
}  // namespace sceneIndex

inline constexpr std::string_view startMenuName = "MorvaneSinglePlayer";

}  // namespace morvane
