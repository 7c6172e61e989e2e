#pragma once

#include <functional>
#include <string_view>

#include "frontend/services/achievement_ids.h"
#include "frontend/services/game_services.h"

namespace morvane {

/// What every mode knows of the game services. Nothing here blocks or answers; outcomes are only logged.
class GameServicesManager : public Component {
 public:
  explicit GameServicesManager(Object& object) : Component(object), services(GameServices::Of(game)) {}

  /// The one that outlives scene loads, made on first use.
  static GameServicesManager& Instance(Game& game);

  /// Only the first call does anything.
  void ActivateServices();
  void LogInGoogleAccount();

  /// Does nothing while signed out.
  void UnlockAchievement(std::string_view achievementId);
  void AchievementUnlock(std::string_view achievementId);
  void IncrementalAchievement(std::string_view achievementId, int steps);
  /// Opens the leaderboard once it has taken the score.
  void AddScoreToLeaderBoard(std::string_view leaderboardId, float score);

  // These sign in first, if need be.
  void IncrementalAchivementUnlock(std::string_view achievementId, int steps);
  void LeaderBoardPostScore(std::string_view leaderboardId, float score);
  void ShowSpecificLeaderBoard(std::string_view leaderboardId);
  void ShowLeaderBoardUI();
  void ShowAchievementsUI();

 private:
  void WhenSignedIn(std::function<void()> action);
  GameServices::Completion OnSuccess(std::function<void()> action);
  GameServices::Completion Logging(const char* success, const char* failure);

  GameServices& services;
  /// Only the lasting instance's counts, so that it holds for the whole process.
  bool AlreadyCalled = false;
};

}  // namespace morvane
