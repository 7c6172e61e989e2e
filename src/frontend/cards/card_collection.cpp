#include "frontend/cards/card_collection.h"

#include <set>

#include "shared/store_keys.h"

namespace morvane {

void CardCollection::LoadCardsValues() {
  for (const int card : AllCards()) records[card - 1] = LoadCard(store, card);
  RepairOnce(5, keys::card5FixGotten);
  RepairOnce(16, keys::card16FixGotten);
  if (store.Get(keys::card35FixedGotten) == 1) records[35 - 1].gotten = true;
}

void CardCollection::RepairOnce(int card, const Key<int>& repaired) {
  if (store.Get(repaired) != 0 || !records[card - 1].gotten) return;
  SetGotten(card, false);
  store.Set(repaired, 1);
}

void CardCollection::ResetOneLifeCounters() {
  for (const int card : oneLifeCards) {
    if (!records[card - 1].gotten) SetCurrentValue(card, 0);
  }
}

void CardCollection::SyncUnlockedAchievements(std::span<const Achievement> achievements) {
  // The whole set comes first: judged by a part of it, card 35 would lose its second flag for good.
  std::set<std::string_view> mUnlockedAchievements;
  for (const Achievement& achievement : achievements) {
    if (achievement.completed) mUnlockedAchievements.insert(achievement.id);
  }
  if (mUnlockedAchievements.empty()) return;

  for (const int card : AllCards()) {
    if (mUnlockedAchievements.contains(CardOf(card).achievement)) {
      SetGotten(card, true);
      SetCurrentValue(card, CardOf(card).goal);
      if (card == 1) store.Set(keys::rated, 1);
    } else if (card == 5 || card == 16) {
      SetGotten(card, false);
    } else if (card == 35) {
      store.Set(keys::card35FixedGotten, 0);
      SetCurrentValue(card, 0);
      SetGotten(card, false);
    }
  }
}

void CardCollection::SetGotten(int card, bool gotten) {
  records[card - 1].gotten = gotten;
  StoreGotten(store, card, gotten);
}

void CardCollection::SetCurrentValue(int card, int value) {
  records[card - 1].currentValue = value;
  StoreCurrentValue(store, card, value);
}

}  // namespace morvane
