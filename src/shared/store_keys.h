#pragma once

#include <string>

#include "platform/store.h"

/// Everything that the game remembers, apart from the cards. The spellings are those of players' saved files.
namespace morvane::keys {

inline constexpr Key<int> savedControlMode{"SavedControlMode", 3};
// Vibration is on until the player turns it off.
inline constexpr Key<int> savedVibration{"SavedVibration", 1};
inline constexpr Key<int> savedColours{"SavedColours", 1};
inline constexpr Key<float> musicVolume{"MusicVolume"};
inline constexpr Key<float> sfxVolume{"SfxVolume"};

inline constexpr Key<std::string> savedNick{"savedNick"};
inline constexpr Key<std::string> raceNick{"RaceNick"};

inline constexpr Key<int> savedFirstTime{"savedFirstTime"};
inline constexpr Key<int> killNewDino{"KillNewDino"};
inline constexpr Key<int> killNewShaman{"killNewShaman"};
inline constexpr Key<int> arrowOneTime{"ArrowOneTime"};
inline constexpr Key<int> rated{"rated"};
inline constexpr Key<int> rateCounter{"rateCounter"};

inline constexpr Key<int> playerScore{"PlayerScore"};
inline constexpr Key<int> playerHighScore{"playerHighScore"};
inline constexpr Key<int> gameKills{"GameKills"};
inline constexpr Key<int> gameDeads{"GameDeads"};
inline constexpr Key<int> skillRate{"SkillRate"};

}  // namespace morvane::keys
