#pragma once

#include "platform/core/component.h"

namespace morvane {

/// Points of a parent's rectangle, as fractions of it.
namespace anchor {
inline constexpr Vec2 topLeft{0, 1}, top{0.5f, 1}, topRight{1, 1};
inline constexpr Vec2 left{0, 0.5f}, centre{0.5f, 0.5f}, right{1, 0.5f};
inline constexpr Vec2 bottomLeft{0, 0}, bottom{0.5f, 0}, bottomRight{1, 0};
}  // namespace anchor

/// Where a rectangle lies in its parent's, in canvas units (y up). It spans the two anchors, is grown by
/// `size`, and its centre is moved by `position`.
struct Placement {
  Vec2 anchorMin = anchor::centre, anchorMax = anchor::centre;
  Vec2 position{}, size{};

  static constexpr Placement At(Vec2 anchor, Vec2 position, Vec2 size) {
    return {anchor, anchor, position, size};
  }
  static constexpr Placement Centred(Vec2 position, Vec2 size) { return At(anchor::centre, position, size); }
  static constexpr Placement Fill(float inset = 0) { return {{0, 0}, {1, 1}, {}, {-2 * inset, -2 * inset}}; }
};

/// Makes an object under the canvas part of the interface. Children are drawn over their parent, and later
/// siblings over earlier ones.
class RectTransform : public Component, public Placement {
 public:
  RectTransform(Object& object, const Placement& placement) : Component(object), Placement(placement) {}

  void Place(const Placement& placement) { static_cast<Placement&>(*this) = placement; }
  Vec2 SizeWithin(Vec2 parentSize) const { return parentSize * (anchorMax - anchorMin) + size; }
  Vec2 CentreWithin(Vec2 parentSize) const {
    return parentSize * ((anchorMin + anchorMax) / 2 - anchor::centre) + position;
  }
  /// Where it lies on the canvas now.
  Rect OnCanvas() const;

  /// Pointers that land on it reach nothing underneath.
  bool blocksPointer = false;
  bool clipsChildren = false;
  /// Fades it and its children.
  float alpha = 1;
};

}  // namespace morvane
