#pragma once

#include <string_view>

#include "platform/physics/collider.h"

namespace morvane {

/// A value for each way that a zombie can face.
template <class T>
struct Sided {
  constexpr Sided() = default;
  constexpr Sided(T both) : right(both), left(both) {}  // NOLINT(google-explicit-constructor)
  constexpr Sided(T right, T left) : right(right), left(left) {}
  constexpr const T& Facing(bool facingRight) const { return facingRight ? right : left; }

  T right{}, left{};
};

/// Everything that depends on a zombie's level. Positions are about the zombie's own. The defaults are those
/// of a first level.
struct Form {
  std::string_view controller = "spookid";
  bool drawnFacingLeft = false;
  float speed = 37, turboMass = 0.5f;

  Vec2 spritePos{0.26f, -1.11f}, spriteScale{2.1f, 2.1f};
  float shadowScale = 1;
  Vec2 namePos{0, 3.61f};

  Sided<Shape> box = Shape::Box({1.7f, 1.7f}, {0.18f, -2.3f});
  Sided<Shape> circle = Shape::Circle(1.35f, {-0.14f, 1});
  Vec2 footballPos{};

  /// The left value goes with a mirrored sprite.
  Sided<Vec2> haloPos{{0.11f, 0.85f}, {0, 0.69f}};
  Vec2 haloScale{0.9f, 0.9f};
  Vec2 footStepsPos{0.7f, -3};

  Vec2 groundPos{0, -2.85f};
  Sided<Vec2> ringPos = Vec2{0, -2.85f};
  Vec2 ringScale{1, 1};
};

}  // namespace morvane
