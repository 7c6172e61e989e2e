#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace morvane {

/// How a card is presented.
struct CardLook {
  std::string title, goal;
  /// Sprites: the card itself, and the picture of how to get it.
  std::string face, how;
  std::string sound;
};

/// All the cards', in the order of their numbers.
std::vector<CardLook> LoadCardLooks(const std::filesystem::path& assets);

}  // namespace morvane
