/*
 * Passes the game's requests to the provider found when the manager was built, and turns its
 * answers into log lines or a next step. Calls that go through WhenSignedIn act at once, or after
 * a successful sign-in. As answers come on later frames, those calls copy their ids into the
 * waiting action, and a handle tells whether the manager still exists by then.
 */
#include "frontend/services/game_services_manager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "platform/game.h"

namespace morvane {
namespace {

// NaN is dealt with first, as clamping lets it through and converting it to an integer is
// undefined. The clamp works in double, which holds both limits exactly where float does not: a
// score of 3e9 becomes 2147483647.
std::int32_t Truncated(float score) {
  using Limits = std::numeric_limits<std::int32_t>;
  return std::isnan(score)
             ? 0
             : static_cast<std::int32_t>(std::clamp<double>(score, Limits::min(), Limits::max()));
}

}  // namespace

GameServicesManager& GameServicesManager::Instance(Game& game) {
  Scene& lasting = game.LastingScene();
  if (auto* instance = lasting.Find<GameServicesManager>()) return *instance;
  return lasting.Create("GameServicesManager").Add<GameServicesManager>();
}

void GameServicesManager::ActivateServices() {
  // Reads and sets the lasting instance's flag in one step, so a manager on some other object
  // cannot activate the services again.
  if (!std::exchange(Instance(game).AlreadyCalled, true)) services.Activate();
}

void GameServicesManager::LogInGoogleAccount() {
  if (!services.IsSignedIn()) services.SignIn(Logging("congrats", "Error"));
}

void GameServicesManager::UnlockAchievement(std::string_view achievementId) {
  if (!services.IsSignedIn()) return;
  AchievementUnlock(achievementId);
  game.device.log("Ach");
}

void GameServicesManager::AchievementUnlock(std::string_view achievementId) {
  services.ReportProgress(achievementId, 100,
                          Logging("You've successfully logged in", "Login failed for some reason"));
}

void GameServicesManager::IncrementalAchievement(std::string_view achievementId, int steps) {
  if (services.IsSignedIn()) services.IncrementAchievement(achievementId, steps, [](bool) {});
}

void GameServicesManager::AddScoreToLeaderBoard(std::string_view leaderboardId, float score) {
  services.ReportScore(Truncated(score), leaderboardId,
                       OnSuccess([this, id = std::string(leaderboardId)] { services.ShowLeaderboard(id); }));
}

void GameServicesManager::IncrementalAchivementUnlock(std::string_view achievementId, int steps) {
  WhenSignedIn([this, id = std::string(achievementId), steps] { IncrementalAchievement(id, steps); });
}

void GameServicesManager::LeaderBoardPostScore(std::string_view leaderboardId, float score) {
  WhenSignedIn([this, id = std::string(leaderboardId), score] { AddScoreToLeaderBoard(id, score); });
}

void GameServicesManager::ShowSpecificLeaderBoard(std::string_view leaderboardId) {
  WhenSignedIn([this, id = std::string(leaderboardId)] { services.ShowLeaderboard(id); });
}

void GameServicesManager::ShowLeaderBoardUI() {
  WhenSignedIn([this] { services.ShowLeaderboards(); });
}

void GameServicesManager::ShowAchievementsUI() {
  WhenSignedIn([this] { services.ShowAchievements(); });
}

void GameServicesManager::WhenSignedIn(std::function<void()> action) {
  if (services.IsSignedIn()) {
    action();
  } else {
    services.SignIn(OnSuccess(std::move(action)));
  }
}

GameServices::Completion GameServicesManager::OnSuccess(std::function<void()> action) {
  // The action may hold a bare pointer to this manager, so it must not run once the handle is
  // empty.
  return [self = Handle(*this), action = std::move(action)](bool success) {
    if (!self) return;
    if (success) {
      action();
    } else {
      self->game.device.log("error");
    }
  };
}

GameServices::Completion GameServicesManager::Logging(const char* success, const char* failure) {
  // Captures the device and not the manager, so the answer is logged even if the manager is gone.
  // The two texts are kept as pointers and must outlive the answer, as literals do.
  return [&device = game.device, success, failure](bool succeeded) {
    device.log(succeeded ? success : failure);
  };
}

}  // namespace morvane
