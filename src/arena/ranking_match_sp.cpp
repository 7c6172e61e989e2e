/*
 * Sorts all zombies by score at intervals, writes the leaders into the ranking rows and rewards
 * the player for being first. Nothing is refreshed until rankingInitialized is set from outside.
 * Card 32 also waits for a timer of three minutes from the start.
 */
#include "arena/ranking_match_sp.h"

#include <utility>

#include "arena/hud/ui_manager_sp.h"
#include "shared/tags.h"

namespace morvane {

RankingMatchSP::RankingMatchSP(Object& object)
    : Component(object), cards(game, [this](int card) { scene.Get<UIManagerSP>().GetCard(card); }) {
  for (std::size_t row = 0; row < ranking.size(); ++row) {
    ranking[row] = &scene.Get<Text>("ranking" + std::to_string(row + 1));
  }
}

void RankingMatchSP::OnStart() { CallAfter(180s, &RankingMatchSP::ActiveRankingCard); }

void RankingMatchSP::OnFrame() {
  if (rankingInitialized && refresh.Due(Now())) Refresh();
}

void RankingMatchSP::Refresh() {
  std::vector<const UIVariablesSP*> zombies;
  for (const Object* zombie : scene.WithTag(Tag::Zombie)) zombies.push_back(&zombie->Get<UIVariablesSP>());
  // The player loses every tie, so that nobody leads with no points.
  std::ranges::stable_sort(zombies, std::greater{}, [](const UIVariablesSP* record) {
    // At 500 points each, the player's pair (500, false) sorts below a rival's (500, true).
    return std::pair(record->zombieScoreUI, !record->isPlayer);
  });

  // With fewer zombies than rows, the remaining rows keep their text.
  for (std::size_t row = 0; row < std::min(ranking.size(), zombies.size()); ++row) {
    const UIVariablesSP& record = *zombies[row];
    ranking[row]->text =
        std::to_string(row + 1) + "." + record.zombieNameUI + " " + std::to_string(record.zombieScoreUI);
    ranking[row]->color = record.zombieColorUI;
  }

  if (zombies.empty() || !zombies.front()->isPlayer) return;
  if (readyRanking) cards.Award(32);
  // Card 48 advances once until card48OneTime is reset, whereas Award is called on each refresh
  // with the player in front.
  if (!std::exchange(card48OneTime, true)) cards.Advance(48);
}

}  // namespace morvane
