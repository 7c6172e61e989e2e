/*
 * Pairs every tag with its spelling by position, so that NameOf goes from tag to text by index and
 * a search through tagNames goes back from text to tag.
 */
#pragma once

#include <array>
#include <string_view>

#include "platform/core/object.h"

namespace morvane {

/// What an object is to whoever touches it.
enum class Tag : std::uint8_t {
  // Values run on from 0 without gaps, which lets them serve as indexes.
  Untagged,
  // clang-format off
  Zombie, Player,
  Obstacle, EndMap, AIEndMap, AIWallLeft, AIWallTop, AIWallRight, AIWallDown, AIWallUpdate,
  ColorBarrelRed, ColorBarrelCyan, ColorBarrelGreen, LaserBlue,
  Explossion, Dino, Twister, Ice, Jelly, Seagull, Dart, Fire, Bubble, BubbleBarrel,
  Trap1, Trap2, Cannon1, Cannon2, Cannon3, Cannon4,
  Ball, Goal1, Goal2, FootballField, FrontTerrain, BehindTerrain,
  StartLine, EndLine, Tree, SpiderWeb, SpiralLeft, SpiralRight,
  // clang-format on
  Count
};

// Must keep the order of Tag; a new tag goes into both lists at the same place.
inline constexpr auto tagNames = std::to_array<std::string_view>({
    "Untagged",
    // clang-format off
    "Zombie", "Player",
    "Obstacle", "EndMap", "AIEndMap", "AIWallLeft", "AIWallTop", "AIWallRight", "AIWallDown", "AIWallUpdate",
    "ColorBarrelRed", "ColorBarrelCyan", "ColorBarrelGreen", "LaserBlue",
    "Explossion", "Dino", "Twister", "Ice", "Jelly", "Seagull", "Dart", "Fire", "Bubble", "BubbleBarrel",
    "Trap1", "Trap2", "Cannon1", "Cannon2", "Cannon3", "Cannon4",
    "Ball", "Goal1", "Goal2", "FootballField", "FrontTerrain", "BehindTerrain",
    "StartLine", "EndLine", "Tree", "SpiderWeb", "SpiralLeft", "SpiralRight",
    // clang-format on
});
// Catches a missing or surplus name, but not two names that are swapped.
static_assert(tagNames.size() == static_cast<std::size_t>(Tag::Count));

// Count has no name, so it must not be passed.
constexpr std::string_view NameOf(Tag tag) { return tagNames[static_cast<std::size_t>(tag)]; }

}  // namespace morvane
