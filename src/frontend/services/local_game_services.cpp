/*
 * Answers the service calls from the game's store. Writes happen during the call, while the answer
 * waits in Later for a following frame and carries the sign-in state from the moment of the call.
 * Until the answer to SignIn has run, progress and scores are not stored, though callers are still
 * answered. The views are built from the same stored records, and Open replaces the one before.
 */
#include "frontend/services/local_game_services.h"

#include <algorithm>
#include <ctime>
#include <limits>

#include "frontend/cards/card_looks.h"
#include "frontend/cards/card_table.h"
#include "frontend/services/leaderboard.h"
#include "frontend/services/service_views.h"
#include "platform/game.h"
#include "shared/store_keys.h"

namespace morvane {
namespace {

std::string UnlockedKey(std::string_view achievement) { return "Achievement/" + std::string(achievement); }

// Limits a number to the range from 0 to the int maximum, so a score of -5 is stored as 0. Step
// totals are added in 64 bits before they come here, so one already at the maximum stays there and
// does not overflow.
int Saturated(std::int64_t number) {
  return static_cast<int>(std::clamp<std::int64_t>(number, 0, std::numeric_limits<int>::max()));
}

std::string Today() {
  const std::time_t now = std::time(nullptr);
  std::array<char, 32> date{};
  std::strftime(date.data(), date.size(), "%Y-%m-%d", std::localtime(&now));
  return date.data();
}

}  // namespace

void LocalGameServices::SignIn(Completion done) {
  Later([this, done] {
    signedIn = true;
    done(true);
  });
}

// Stored at once, so that an achievement reaches the file together with its card.
void LocalGameServices::ReportProgress(std::string_view achievement, double percent, Completion done) {
  if (signedIn && percent >= 100) game.store.Set(Key<int>{UnlockedKey(achievement)}, 1);
  Later(std::bind_front(done, signedIn));
}

void LocalGameServices::IncrementAchievement(std::string_view achievement, int steps, Completion done) {
  const std::string key = UnlockedKey(achievement) + "/steps";
  const int total = Saturated(std::int64_t{game.store.Get(Key<int>{key})} + steps);
  if (signedIn) game.store.Set(Key<int>{key}, total);
  const auto card = std::ranges::find(cardTable, achievement, &Card::achievement);
  // An achievement without a card needs a single step. With a card of 40 steps, a total of 39
  // gives 97.5 percent and 40 gives exactly 100, which is what ReportProgress needs to unlock it.
  ReportProgress(achievement, 100.0 * total / (card == cardTable.end() ? 1 : card->steps), std::move(done));
}

void LocalGameServices::LoadAchievements(std::function<void(const std::vector<Achievement>&)> done) {
  std::vector<Achievement> achievements;
  const auto list = [&](std::string_view id) { achievements.push_back({std::string(id), IsUnlocked(id)}); };
  list(AchievementIds::achievement_first_eat);
  for (const Card& card : cardTable) list(card.achievement);
  Later(std::bind_front(done, std::move(achievements)));
}

void LocalGameServices::ReportScore(std::int64_t score, std::string_view leaderboard, Completion done) {
  if (signedIn)
    Leaderboard(game.store, leaderboard).Post({Saturated(score), game.store.Get(keys::savedNick), Today()});
  Later(std::bind_front(done, signedIn));
}

void LocalGameServices::ShowAchievements() {
  std::vector<AchievementRow> rows{{"heads/spookid", "Fresh from the Grave", "Wake up hungry",
                                    IsUnlocked(AchievementIds::achievement_first_eat)}};
  const std::vector<CardLook> looks = LoadCardLooks(game.assets);
  for (const int card : AllCards()) {
    // Cards are numbered from 1 and looks from 0, so card 1 takes looks[0]. There must be a look
    // for every card.
    const CardLook& look = looks[card - 1];
    rows.push_back({look.face, look.title, look.goal, IsUnlocked(CardOf(card).achievement)});
  }
  Open(AddAchievementsView(scene.Canvas(), rows));
}

void LocalGameServices::ShowLeaderboards() { ShowLeaderboard(AchievementIds::leaderboard_highscore); }

void LocalGameServices::ShowLeaderboard(std::string_view leaderboard) {
  Open(AddLeaderboardView(scene.Canvas(), Leaderboard(game.store, leaderboard)));
}

bool LocalGameServices::IsUnlocked(std::string_view achievement) const {
  return game.store.Get(Key<int>{UnlockedKey(achievement)}) == 1;
}

void LocalGameServices::Later(std::function<void()> answer) {
  // More than one frame's time, so that the answer does not come in the frame of the call.
  CallAfter(game.FrameTime() * 1.5, &LocalGameServices::Answer, std::move(answer));
}

void LocalGameServices::Open(Object& newView) {
  // The close button may have destroyed the old view already; the handle is then empty and there
  // is nothing to take away.
  if (view) view->Destroy();
  view = newView;
}

}  // namespace morvane
