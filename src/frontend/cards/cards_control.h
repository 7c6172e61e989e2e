#pragma once

#include <array>

#include "frontend/cards/card_record.h"
#include "platform/game.h"

namespace morvane {

/// Holds the records of the first 36 cards, as they were when its scene began.
class CardsControl : public Component {
 public:
  explicit CardsControl(Object& object) : Component(object) { LoadCardsValues(); }

  void LoadCardsValues() {
    for (int card = 1; card <= std::ssize(records); ++card) records[card - 1] = LoadCard(game.store, card);
  }

  std::array<CardRecord, 36> records;
};

/// Marks the start menu's album.
class StartMenuCards : public Component {
 public:
  using Component::Component;
};

}  // namespace morvane
