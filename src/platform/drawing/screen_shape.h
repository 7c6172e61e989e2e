#pragma once

#include "platform/core/geometry.h"

namespace morvane {

/// The size that a window opens at, 16:9, where the display has room for it; a game draws for it until it
/// is told its screen.
inline constexpr Vec2 firstWindowSize{1280, 720};

/// The height that the interface and the camera fit to the screen: its own, or in a screen narrower than
/// 4:3, that of a 4:3 one as wide, so that such a screen shows as much from side to side and more up and
/// down.
constexpr float FittedHeight(Vec2 screenSize) { return std::min(screenSize.y, screenSize.x * 3 / 4); }

}  // namespace morvane
