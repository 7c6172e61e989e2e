/*
 * Builds the list of card looks from a data file, taking texts and sounds from its entries and
 * deriving the sprite names from the card's number.
 */
#include "frontend/cards/card_looks.h"

#include "frontend/cards/card_table.h"
#include "platform/core/data_file.h"

namespace morvane {

std::vector<CardLook> LoadCardLooks(const std::filesystem::path& assets) {
  const Data file = Data::Load(assets / "text/cards.toml");
  std::vector<CardLook> looks;
  for (const Data& entry : file["cards"].Items(cardCount)) {
    // Counted from the looks already stored, so the first entry must say 1, and card n ends up at
    // index n - 1.
    const int card = static_cast<int>(looks.size()) + 1;
    const std::string number = std::to_string(card);
    if (entry["number"].Int() != card) entry.Fail("expected card " + number);
    looks.push_back({entry["title"].Text(), entry["goal"].Text(), "cards/face" + number,
                     "cards/goal" + number, entry["sound"].Text()});
  }
  return looks;
}

}  // namespace morvane
