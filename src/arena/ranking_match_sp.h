#pragma once

#include <array>
#include <string>

#include "frontend/cards/card_progress.h"
#include "platform/ui/text.h"

namespace morvane {

/// A zombie's entry in the ranking, which the zombie keeps current.
struct UIVariablesSP : Component {
  UIVariablesSP(Object& object, bool isPlayer) : Component(object), isPlayer(isPlayer) {}

  const bool isPlayer;
  Color zombieColorUI = colors::white;
  int zombieScoreUI = 0;
  std::string zombieNameUI;
};

/// The live top ten, and the two cards for leading it.
class RankingMatchSP : public Component {
 public:
  explicit RankingMatchSP(Object& object);

  void OnStart() override;
  void OnFrame() override;
  void ActiveRankingCard() { readyRanking = true; }

  bool rankingInitialized = false;
  /// This life's lead has been counted.
  bool card48OneTime = false;

 private:
  void Refresh();

  std::array<Text*, 10> ranking{};
  CardProgress cards;
  Poll refresh{2s, 0s};
  bool readyRanking = false;
};

}  // namespace morvane
