#pragma once

#include <span>
#include <string>

#include "frontend/services/leaderboard.h"
#include "platform/core/object.h"

namespace morvane {

struct AchievementRow {
  std::string picture, title, goal;
  bool unlocked;
};

// What the local game services open over the game. Each view destroys itself when it is closed.
Object& AddAchievementsView(Object& canvas, std::span<const AchievementRow> achievements);
Object& AddLeaderboardView(Object& canvas, const Leaderboard& leaderboard);

}  // namespace morvane
