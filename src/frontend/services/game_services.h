#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.h"

namespace morvane {

struct Achievement {
  std::string id;
  bool completed = false;
};

/// A provider of sign-in, achievements and leaderboards. Every operation returns at once, and its completion
/// runs once, on a later frame.
class GameServices : public Component {
 public:
  using Completion = std::function<void(bool success)>;
  using Component::Component;

  /// The provider in the game's lasting scene. Unless a device has put its own there, it is the local one.
  static GameServices& Of(Game& game);

  virtual void Activate() = 0;
  virtual bool IsSignedIn() const = 0;
  virtual void SignIn(Completion done) = 0;

  /// 100 percent unlocks the achievement.
  virtual void ReportProgress(std::string_view achievement, double percent, Completion done) = 0;
  virtual void IncrementAchievement(std::string_view achievement, int steps, Completion done) = 0;
  virtual void LoadAchievements(std::function<void(const std::vector<Achievement>&)> done) = 0;
  virtual void ReportScore(std::int64_t score, std::string_view leaderboard, Completion done) = 0;

  /// These open a view over the game.
  virtual void ShowAchievements() = 0;
  virtual void ShowLeaderboards() = 0;
  virtual void ShowLeaderboard(std::string_view leaderboard) = 0;
};

}  // namespace morvane
