#pragma once

#include "platform/core/scene.h"
#include "shared/teams.h"

namespace morvane {

/// A barrel of goo that gives whoever touches it that team's colour and a turbo.
Object& CreateBarrel(Scene& scene, Team team, Vec2 base);

}  // namespace morvane
