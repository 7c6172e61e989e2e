/*
 * Keeps only a sign-in flag and a handle on the open view in memory; what must last is in the
 * store. Calls that take a completion queue it through Later, and Answer runs it when its time
 * comes.
 */
#pragma once

#include "frontend/services/game_services.h"
#include "platform/core/object.h"

namespace morvane {

/// Game services that need no account: achievements and scores are kept in the game's own store.
class LocalGameServices : public GameServices {
 public:
  using GameServices::GameServices;

  void Activate() override {}
  bool IsSignedIn() const override { return signedIn; }
  void SignIn(Completion done) override;

  void ReportProgress(std::string_view achievement, double percent, Completion done) override;
  void IncrementAchievement(std::string_view achievement, int steps, Completion done) override;
  void LoadAchievements(std::function<void(const std::vector<Achievement>&)> done) override;
  void ReportScore(std::int64_t score, std::string_view leaderboard, Completion done) override;

  void ShowAchievements() override;
  void ShowLeaderboards() override;
  void ShowLeaderboard(std::string_view leaderboard) override;

 private:
  bool IsUnlocked(std::string_view achievement) const;
  void Later(std::function<void()> answer);
  void Answer(const std::function<void()>& answer) { answer(); }
  void Open(Object& newView);

  // Not stored, so each run starts signed out.
  bool signedIn = false;
  // Empty while no view is open, also after the player has closed one.
  Handle<Object> view;
};

}  // namespace morvane
