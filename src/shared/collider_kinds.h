#pragma once

#include "platform/physics/collider.h"
#include "shared/teams.h"

/// Who meets whom.
namespace morvane::kinds {

namespace triggerBit {
enum : std::uint16_t { body = 1, touchable = 2, player = 4, sense = 8, roamer = 16, zone = 32 };
}

/// A zombie's body: eats, is eaten, picks up.
inline constexpr ColliderKind body{false, triggerBit::body, triggerBit::body | triggerBit::touchable};
/// Pickups, hazards and creatures.
inline constexpr ColliderKind touchable{false, triggerBit::touchable, triggerBit::body};
/// What a rival's brain notices of the player, and what it notices it with.
inline constexpr ColliderKind player{false, triggerBit::player, triggerBit::sense};
inline constexpr ColliderKind sense{false, triggerBit::sense, triggerBit::player};
/// Something that moves, and the areas that tell it where it is: a ball and a goal, a brain and a re-steer
/// area.
inline constexpr ColliderKind roamer{false, triggerBit::roamer, triggerBit::zone};
inline constexpr ColliderKind zone{false, triggerBit::zone, triggerBit::roamer};

namespace solidBit {
enum : std::uint16_t {
  walker = 1,
  wall = 2,
  kicker = 4,
  ball = 8,
  gate = 16,
  swimmer = 32,
  shore = 64,
  firstTeam = 128
};
constexpr std::uint16_t Of(Team team) { return firstTeam << static_cast<int>(team); }
}  // namespace solidBit

/// The circle of a zombie or a creature. Walkers pass through each other, or their bodies could not meet.
inline constexpr ColliderKind walker{true, solidBit::walker, solidBit::wall};
/// Walls and obstacles.
inline constexpr ColliderKind wall{true, solidBit::wall, solidBit::walker};
/// What a zombie kicks with, and the football or snowball, which meet walls with a walker's circle.
inline constexpr ColliderKind kicker{true, solidBit::kicker, solidBit::ball};
inline constexpr ColliderKind ball{true, solidBit::ball, solidBit::kicker};
/// Sharks bump into each other and into shores, which stop nobody else.
inline constexpr ColliderKind swimmer{true, solidBit::swimmer, solidBit::swimmer | solidBit::shore};
inline constexpr ColliderKind shore{true, solidBit::shore, solidBit::swimmer};

/// A racer's corridor collider, which gates of the other two colours stop.
constexpr ColliderKind Corridor(Team team) { return {true, solidBit::Of(team), solidBit::gate}; }
/// The stretch of a gate that lies outside a colour's own opening.
constexpr ColliderKind ShutTo(Team team) { return {true, solidBit::gate, solidBit::Of(team)}; }

}  // namespace morvane::kinds
