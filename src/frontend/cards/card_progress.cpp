#include "frontend/cards/card_progress.h"

#include "frontend/services/game_services_manager.h"
#include "platform/game.h"

namespace morvane {

CardProgress::CardProgress(Game& game, std::function<void(int card)> showPopUp)
    : game(game), showPopUp(std::move(showPopUp)) {
  LoadCardsValues();
}

void CardProgress::LoadCardsValues() {
  for (const int card : AllCards()) records[card - 1] = LoadCard(game.store, card);
  records[35 - 1].gotten = game.store.Get(keys::card35FixedGotten) == 1;
}

void CardProgress::Advance(int card) {
  if (IsGotten(card)) return;
  SetCurrentValue(card, CurrentValue(card) + 1);
  if (CurrentValue(card) >= CardOf(card).steps) Award(card);
}

void CardProgress::Award(int card) {
  if (IsGotten(card)) return;
  records[card - 1].gotten = true;
  StoreGotten(game.store, card, true);
  if (card == 35) game.store.Set(keys::card35FixedGotten, 1);
  SetCurrentValue(card, CardOf(card).storedAtGoal);
  showPopUp(card);
  GameServicesManager::Instance(game).UnlockAchievement(CardOf(card).achievement);
}

void CardProgress::ResetProgress(int card) {
  if (!IsGotten(card)) SetCurrentValue(card, 0);
}

void CardProgress::SetCurrentValue(int card, int value) {
  records[card - 1].currentValue = value;
  StoreCurrentValue(game.store, card, value);
}

}  // namespace morvane
