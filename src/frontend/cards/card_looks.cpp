#include "frontend/cards/card_looks.h"

#include "frontend/cards/card_table.h"
#include "platform/core/data_file.h"

namespace morvane {

std::vector<CardLook> LoadCardLooks(const std::filesystem::path& assets) {
  const Data file = Data::Load(assets / "text/cards.toml");
  std::vector<CardLook> looks;
  for (const Data& entry : file["cards"].Items(cardCount)) {
    const int card = static_cast<int>(looks.size()) + 1;
    if (entry["number"].Int() != card) entry.Fail("expected card " + std::to_string(card));
    looks.push_back({entry["title"].Text(), entry["goal"].Text(), CardFace(card),
                     "cards/goal" + std::to_string(card), entry["sound"].Text()});
  }
  return looks;
}

}  // namespace morvane
