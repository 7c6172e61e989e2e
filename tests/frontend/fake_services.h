#pragma once

#include <string>
#include <utility>
#include <vector>

#include "frontend/services/game_services.h"
#include "platform/game.h"

namespace morvane {

/// A provider that notes what it is asked, and answers when and how a test says.
class FakeServices : public GameServices {
 public:
  /// Must come before anything asks the game for its services.
  static FakeServices& Install(Game& game) {
    return game.LastingScene().Create("FakeServices").Add<FakeServices>();
  }

  explicit FakeServices(Object& object) : GameServices(object) {
    game.device.log = [this](const char* line) { log.emplace_back(line); };
  }

  /// Answers the requests made so far, but not those that the answers lead to.
  void Answer(bool success) {
    for (const Completion& done : std::exchange(waiting, {})) done(success);
  }

  void Activate() override { calls.emplace_back("activate"); }
  bool IsSignedIn() const override { return signedIn; }
  void SignIn(Completion done) override {
    Ask("sign in", [this, done](bool success) { done(signedIn = success); });
  }
  void ReportProgress(std::string_view id, double percent, Completion done) override {
    Ask("report " + std::string(id) + ' ' + std::to_string(static_cast<int>(percent)), done);
  }
  void IncrementAchievement(std::string_view id, int steps, Completion done) override {
    Ask("increment " + std::string(id) + ' ' + std::to_string(steps), done);
  }
  void LoadAchievements(std::function<void(const std::vector<Achievement>&)> done) override {
    Ask("load", [done](bool) { done({}); });
  }
  void ReportScore(std::int64_t score, std::string_view id, Completion done) override {
    Ask("score " + std::string(id) + ' ' + std::to_string(score), done);
  }
  void ShowAchievements() override { calls.emplace_back("show achievements"); }
  void ShowLeaderboards() override { calls.emplace_back("show leaderboards"); }
  void ShowLeaderboard(std::string_view id) override { calls.push_back("show " + std::string(id)); }

  bool signedIn = false;
  std::vector<std::string> calls, log;

 private:
  void Ask(std::string call, Completion done) {
    calls.push_back(std::move(call));
    waiting.push_back(std::move(done));
  }

  std::vector<Completion> waiting;
};

}  // namespace morvane
