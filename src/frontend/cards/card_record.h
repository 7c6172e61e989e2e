#pragma once

#include <array>

#include "frontend/cards/card_table.h"
#include "platform/store.h"

namespace morvane {

/// What the store knows of one card.
struct CardRecord {
  bool gotten = false;
  int currentValue = 0;
};

namespace keys {
/// Card 35's second gotten flag, the only one that a match believes.
inline constexpr Key<int> card35FixedGotten{"Card35FixedGotten"};
/// Set once the start menu has taken that card back, which it does only once.
inline constexpr Key<int> card5FixGotten{"Card5FixGotten"}, card16FixGotten{"Card16FixGotten"};
}  // namespace keys

/// A flag other than 1 reads as not gotten, and progress is kept within what the card can count.
CardRecord LoadCard(const Store& store, int card);
void StoreGotten(Store& store, int card, bool gotten);
void StoreCurrentValue(Store& store, int card, int value);

/// A copy of every card's record, read all at once and written back change by change.
class CardRecords {
 public:
  explicit CardRecords(Store& store) : store(store) {}

  void Load();
  const CardRecord& operator[](int card) const { return records.at(card - 1); }

  void SetGotten(int card, bool gotten);
  void SetCurrentValue(int card, int value);
  /// Changes the copy, not the store: the menu and a match believe card 35's two flags differently.
  void BelieveGotten(int card, bool gotten) { records.at(card - 1).gotten = gotten; }

 private:
  Store& store;
  std::array<CardRecord, cardCount> records;
};

}  // namespace morvane
