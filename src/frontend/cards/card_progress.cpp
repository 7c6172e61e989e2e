/*
 * Counts progress towards the cards and awards each of them once. Advance adds a step and hands
 * over to Award when the card's steps are reached; a card already gotten is left alone.
 */
#include "frontend/cards/card_progress.h"

#include "frontend/services/game_services_manager.h"
#include "platform/game.h"

namespace morvane {

CardProgress::CardProgress(Game& game, std::function<void(int card)> showPopUp)
    : game(game), showPopUp(std::move(showPopUp)), records(game.store) {
  LoadCardsValues();
}

void CardProgress::LoadCardsValues() {
  records.Load();
  records.BelieveGotten(35, game.store.Get(keys::card35FixedGotten) == 1);
}

void CardProgress::Advance(int card) {
  if (IsGotten(card)) return;
  records.SetCurrentValue(card, CurrentValue(card) + 1);
  if (CurrentValue(card) >= CardOf(card).steps) Award(card);
}

void CardProgress::Award(int card) {
  if (IsGotten(card)) return;
  // Marked before the pop-up and the unlocking, so a repeated call finds the card gotten and
  // returns.
  records.SetGotten(card, true);
  // LoadCardsValues judges card 35 by this flag, so it is written along with the record.
  if (card == 35) game.store.Set(keys::card35FixedGotten, 1);
  records.SetCurrentValue(card, CardOf(card).storedAtGoal);
  showPopUp(card);
  GameServicesManager::Instance(game).UnlockAchievement(CardOf(card).achievement);
}

void CardProgress::ResetProgress(int card) {
  if (!IsGotten(card)) records.SetCurrentValue(card, 0);
}

}  // namespace morvane
