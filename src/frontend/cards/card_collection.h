#pragma once

#include <span>

#include "frontend/cards/card_record.h"
#include "frontend/services/game_services.h"

namespace morvane {

/// The start menu's copy of the card records, which it repairs and squares with the game services.
class CardCollection {
 public:
  explicit CardCollection(Store& store) : store(store) {}

  /// Also makes the one-time repairs of cards 5 and 16.
  void LoadCardsValues();
  void ResetOneLifeCounters();
  /// Grants the cards of the completed achievements. If there are any, cards 5, 16 and 35 need theirs to
  /// stay.
  void SyncUnlockedAchievements(std::span<const Achievement> achievements);

  const CardRecord& operator[](int card) const { return records[card]; }

 private:
  void RepairOnce(int card, const Key<int>& repaired);

  Store& store;
  CardRecords records{store};
};

}  // namespace morvane
