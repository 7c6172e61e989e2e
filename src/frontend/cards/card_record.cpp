/*
 * Builds the store keys for each card and moves gotten flags and progress between the store and
 * the records in memory. The setters change the copy first and then write the same value through,
 * so no separate save is needed.
 */
#include "frontend/cards/card_record.h"

#include <algorithm>
#include <string>

namespace morvane {
namespace {

std::string GottenKey(int card) { return "Card" + std::to_string(card) + "Gotten"; }
std::string CurrentValueKey(int card) { return "Card" + std::to_string(card) + "CurrentValue"; }

}  // namespace

CardRecord LoadCard(const Store& store, int card) {
  // A stored progress of 30 on a card of 20 steps reads as 20, and -3 reads as 0.
  return {store.Get(Key<int>{GottenKey(card)}) == 1,
          std::clamp(store.Get(Key<int>{CurrentValueKey(card)}), 0, CardOf(card).steps)};
}

void StoreGotten(Store& store, int card, bool gotten) {
  store.Set(Key<int>{GottenKey(card)}, gotten ? 1 : 0);
}

void StoreCurrentValue(Store& store, int card, int value) {
  store.Set(Key<int>{CurrentValueKey(card)}, value);
}

void CardRecords::Load() {
  for (const int card : AllCards()) records[card - 1] = LoadCard(store, card);
}

void CardRecords::SetGotten(int card, bool gotten) {
  records.at(card - 1).gotten = gotten;
  StoreGotten(store, card, gotten);
}

void CardRecords::SetCurrentValue(int card, int value) {
  records.at(card - 1).currentValue = value;
  StoreCurrentValue(store, card, value);
}

}  // namespace morvane
