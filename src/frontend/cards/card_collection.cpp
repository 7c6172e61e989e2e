#include "frontend/cards/card_collection.h"

#include <set>

#include "shared/store_keys.h"

namespace morvane {

void CardCollection::LoadCardsValues() {
  records.Load();
  RepairOnce(5, keys::card5FixGotten);
  RepairOnce(16, keys::card16FixGotten);
  // The menu believes either of card 35's flags.
  if (store.Get(keys::card35FixedGotten) == 1) records.BelieveGotten(35, true);
}

void CardCollection::RepairOnce(int card, const Key<int>& repaired) {
  if (store.Get(repaired) != 0 || !records[card].gotten) return;
  records.SetGotten(card, false);
  store.Set(repaired, 1);
}

void CardCollection::ResetOneLifeCounters() {
  for (const int card : oneLifeCards) {
    if (!records[card].gotten) records.SetCurrentValue(card, 0);
  }
}

void CardCollection::SyncUnlockedAchievements(std::span<const Achievement> achievements) {
  // The whole set comes first: judged by a part of it, card 35 would lose its second flag for good.
  std::set<std::string_view> unlocked;
  for (const Achievement& achievement : achievements) {
    if (achievement.completed) unlocked.insert(achievement.id);
  }
  if (unlocked.empty()) return;

  for (const int card : AllCards()) {
    if (unlocked.contains(CardOf(card).achievement)) {
      records.SetGotten(card, true);
      records.SetCurrentValue(card, CardOf(card).goal);
      if (card == 1) store.Set(keys::rated, 1);
    } else if (card == 5 || card == 16) {
      records.SetGotten(card, false);
    } else if (card == 35) {
      store.Set(keys::card35FixedGotten, 0);
      records.SetCurrentValue(card, 0);
      records.SetGotten(card, false);
    }
  }
}

}  // namespace morvane
