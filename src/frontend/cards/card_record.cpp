#include "frontend/cards/card_record.h"

#include <algorithm>
#include <string>

#include "frontend/cards/card_table.h"

namespace morvane {
namespace {

std::string GottenKey(int card) { return "Card" + std::to_string(card) + "Gotten"; }
std::string CurrentValueKey(int card) { return "Card" + std::to_string(card) + "CurrentValue"; }

}  // namespace

CardRecord LoadCard(const Store& store, int card) {
  return {store.Get(Key<int>{GottenKey(card)}) == 1,
          std::clamp(store.Get(Key<int>{CurrentValueKey(card)}), 0, CardOf(card).steps)};
}

void StoreGotten(Store& store, int card, bool gotten) {
  store.Set(Key<int>{GottenKey(card)}, gotten ? 1 : 0);
}

void StoreCurrentValue(Store& store, int card, int value) {
  store.Set(Key<int>{CurrentValueKey(card)}, value);
}

}  // namespace morvane
