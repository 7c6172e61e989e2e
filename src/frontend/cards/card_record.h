#pragma once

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

}  // namespace morvane
