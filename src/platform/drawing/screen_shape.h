#pragma once

#include "platform/core/geometry.h"

namespace morvane {

/// The height that the interface and the camera fit to the screen: its own, or in a screen narrower than
/// 4:3, that of a 4:3 one as wide, so that such a screen shows as much from side to side and more up and
/// down.
constexpr float FittedHeight(Vec2 screenSize) { return std::min(screenSize.y, screenSize.x * 3 / 4); }

}  // namespace morvane
