#pragma once

#include <string>
#include <vector>

#include "platform/core/data_file.h"

namespace morvane {

/// The names that computer players go by, from text/bot_names.toml under `assets`.
inline std::vector<std::string> LoadBotNames(const std::filesystem::path& assets, std::size_t atLeast) {
  const Data file = Data::Load(assets / "text" / "bot_names.toml");
  std::vector<std::string> names;
  for (const Data& name : file["names"].Items()) names.push_back(name.Text());
  if (names.size() < atLeast) file["names"].Fail("expected at least " + std::to_string(atLeast) + " names");
  return names;
}

}  // namespace morvane
