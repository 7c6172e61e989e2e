#pragma once

#include "race/lanes.h"

// What the gates and the racers agree on: each racer carries a small circle that only the gates of the other
// colours stop, and switches it on only about the gates.

namespace morvane {

/// Where a racer's corridor collider is on.
inline constexpr std::array<Band, corridorCount> corridorColliderWindows{
    {{325, 423}, {632, 725}, {932, 1030}, {1233, 1321}, {1534, 1618}}};
/// How far before its gate each of those begins.
inline constexpr float colliderLead = 10;
/// That collider is a circle about the racer's position.
inline constexpr float corridorColliderRadius = 1;

/// Where the gate of that corridor stands.
constexpr float GateXOf(int corridor) { return corridorColliderWindows.at(corridor).from + colliderLead; }

}  // namespace morvane
