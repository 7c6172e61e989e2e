#pragma once

#include <cstdint>

#include "platform/core/component.h"

class b2Fixture;

namespace morvane {

/// A box or a circle about a point of its object.
struct Shape {
  Vec2 offset, size;
  bool round = false;
  /// A box's turn about its centre, in degrees anticlockwise. Only solids turn.
  float turn = 0;
  /// A line, as long as the box, that stops only what comes at it from one side. Only solids have one.
  bool oneSided = false;

  static constexpr Shape Box(Vec2 size, Vec2 offset = {}) { return {offset, size, false}; }
  /// A box as thick as that, from one point to the other.
  static Shape Bar(Vec2 from, Vec2 to, float thickness) {
    const Vec2 along = to - from;
    return {(from + to) / 2, {along.Length(), thickness}, false, along.Degrees()};
  }
  /// A line from one point to the other that stops what comes at it from its right, looking along it, and
  /// lets through what comes from its left.
  static Shape Fence(Vec2 from, Vec2 to) {
    Shape line = Bar(from, to, 0);
    line.oneSided = true;
    return line;
  }
  static constexpr Shape Circle(float radius, Vec2 offset = {}) {
    return {offset, {2 * radius, 2 * radius}, true};
  }
  constexpr float Radius() const { return size.x / 2; }
  constexpr bool operator==(const Shape&) const = default;
};

/// Two colliders meet when each is one of the things that the other meets. Solids only meet solids, which
/// push each other; triggers only meet triggers.
struct ColliderKind {
  bool solid = false;
  std::uint16_t is = 0, meets = 0;

  constexpr bool Meets(const ColliderKind& other) const { return (is & other.meets) && (meets & other.is); }
  constexpr bool operator==(const ColliderKind&) const = default;
};

/// A solid collider rides the body of its root object, which gets a standing one if it has none.
class Collider : public Component {
 public:
  Collider(Object& object, ColliderKind kind, const Shape& shape);
  ~Collider() override;

  /// Switching it on over something begins a contact, and switching it off ends it, in the next step.
  void SetEnabled(bool on);
  const Shape& GetShape() const { return shape; }
  /// Restarts no contact and changes no mass. A box stays a box, and a circle a circle, and only a solid
  /// turns.
  void SetShape(const Shape& to);
  ColliderKind Kind() const { return kind; }
  /// A solid stays a solid, and a trigger a trigger.
  void SetKind(ColliderKind to);
  /// The share of speed that a solid keeps in a rebound.
  void SetBounce(float bounce);
  Rect Bounds() const;
  bool IsEnabled() const { return enabled; }

 private:
  using Component::enabled;  // through SetEnabled only
  void ApplyFilter();

  ColliderKind kind;
  Shape shape;
  b2Fixture* fixture = nullptr;
};

}  // namespace morvane
