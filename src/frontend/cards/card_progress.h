#pragma once

#include <functional>

#include "frontend/cards/card_record.h"

namespace morvane {

class Game;

/// The one rule by which every mode earns cards. It reads the records once, and stores each change at once.
class CardProgress {
 public:
  CardProgress(Game& game, std::function<void(int card)> showPopUp);

  void LoadCardsValues();

  /// Counts one step towards the card's goal, and awards it there.
  void Advance(int card);
  /// Stores the card as gotten, shows its pop-up and reports its achievement, unless it is gotten already.
  void Award(int card);
  /// Counts from nothing again, unless the card is gotten.
  void ResetProgress(int card);

  bool IsGotten(int card) const { return records[card].gotten; }
  int CurrentValue(int card) const { return records[card].currentValue; }

 private:
  Game& game;
  std::function<void(int card)> showPopUp;
  CardRecords records;
};

}  // namespace morvane
