#pragma once

#include "platform/core/geometry.h"

/// The ways that a computer racer can push. The finish lies to the right.
namespace morvane::headings {

inline constexpr Vec2 horizontalRight{1, 0}, horizontalLeft{-0.95f, 0};
inline constexpr Vec2 verticalTopPos{1, 0.65f}, verticalTopPos2{1, 0.55f}, verticalTopPos3{0.8f, 0.8f};
inline constexpr Vec2 verticalDownPos{1, -0.65f}, verticalDownPos2{1, -0.55f}, verticalDownPos3{0.7f, -0.7f};
inline constexpr Vec2 verticalTopNeg{-0.2f, 0.65f}, verticalDownNeg{-0.2f, -0.65f};
inline constexpr Vec2 topRight1{1, 0.2f}, rightDown1{1, -0.2f};
inline constexpr Vec2 topRight2{0.5f, 0.9f}, rightDown2{1, -0.9f};
inline constexpr Vec2 leftTop1{-0.8f, 0.6f}, botLeft1{-0.8f, -0.6f};
inline constexpr Vec2 topCorridor{0.75f, 0.8f}, botCorridor{0.75f, -0.6f};
inline constexpr Vec2 stop{};

}  // namespace morvane::headings
