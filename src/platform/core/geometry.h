/*
 * Does the 2D arithmetic with small value types that are copied freely. Rect and Affine are both
 * built from Vec2, and an Affine maps points, directions and whole Rects. A Rect is expected to
 * have min no greater than max on both axes. Its edges belong to it, so Rects that merely touch
 * overlap.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace morvane {

constexpr float Radians(float degrees) { return degrees * std::numbers::pi_v<float> / 180; }

struct Vec2 {
  float x = 0, y = 0;

  constexpr bool operator==(const Vec2&) const = default;
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator+(Vec2 v) const { return {x + v.x, y + v.y}; }
  constexpr Vec2 operator-(Vec2 v) const { return {x - v.x, y - v.y}; }
  constexpr Vec2 operator*(Vec2 v) const { return {x * v.x, y * v.y}; }
  constexpr Vec2 operator/(Vec2 v) const { return {x / v.x, y / v.y}; }
  constexpr Vec2 operator*(float f) const { return {x * f, y * f}; }
  constexpr Vec2 operator/(float f) const { return {x / f, y / f}; }
  constexpr Vec2& operator+=(Vec2 v) { return *this = *this + v; }
  constexpr Vec2& operator-=(Vec2 v) { return *this = *this - v; }

  constexpr float Dot(Vec2 v) const { return x * v.x + y * v.y; }
  // Positive when v lies on the side that the x axis turns to on its way to the y axis: {1, 0}
  // with {0, 1} gives 1. The magnitude is the area spanned by the two, which Magnification uses.
  constexpr float Cross(Vec2 v) const { return x * v.y - y * v.x; }
  constexpr Vec2 Perpendicular() const { return {-y, x}; }
  float Length() const { return std::sqrt(Dot(*this)); }
  Vec2 Abs() const { return {std::abs(x), std::abs(y)}; }
  /// Of length 1, or zero if too short to have a direction.
  Vec2 Normalized() const { return Length() > 1e-5f ? *this / Length() : Vec2{}; }
  /// No longer than 1.
  Vec2 Clamped() const { return Length() > 1 ? Normalized() : *this; }
  /// Its direction, in degrees anticlockwise from the x axis.
  float Degrees() const { return std::atan2(y, x) * 180 / std::numbers::pi_v<float>; }
};

template <class T>
constexpr T Lerp(T from, T to, float t) {
  // t is not limited to 0..1, so values outside it extrapolate: from 2 to 4 at 1.5 gives 5.
  return from + (to - from) * t;
}

struct Rect {
  Vec2 min, max;

  static constexpr Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2, centre + size / 2}; }

  constexpr bool operator==(const Rect&) const = default;
  constexpr Vec2 Size() const { return max - min; }
  constexpr Vec2 Centre() const { return (min + max) / 2; }
  /// The point at these fractions of the width and height.
  constexpr Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
  // A negative amount shrinks: 0..4 grown by -1 is 1..3. Shrinking by more than half the size
  // would put min above max.
  constexpr Rect Grown(float by) const { return {min - Vec2{by, by}, max + Vec2{by, by}}; }
  constexpr bool Contains(Vec2 p) const { return Overlaps({p, p}); }
  constexpr bool Overlaps(const Rect& r) const {
    return min.x <= r.max.x && r.min.x <= max.x && min.y <= r.max.y && r.min.y <= max.y;
  }
  constexpr Vec2 Nearest(Vec2 p) const {
    // std::clamp requires min <= max on each axis.
    return {std::clamp(p.x, min.x, max.x), std::clamp(p.y, min.y, max.y)};
  }
  // Repeated calls build a bounding box, starting from a Rect whose two corners are the same
  // point.
  constexpr Rect Including(Vec2 p) const {
    return {{std::min(min.x, p.x), std::min(min.y, p.y)}, {std::max(max.x, p.x), std::max(max.y, p.y)}};
  }
};

/// A 2D transform. In `a * b`, b applies first.
struct Affine {
  Vec2 xAxis{1, 0}, yAxis{0, 1}, origin{};

  static constexpr Affine Move(Vec2 by) { return {{1, 0}, {0, 1}, by}; }
  static constexpr Affine Scale(Vec2 by) { return {{by.x, 0}, {0, by.y}, {}}; }
  /// Turns the x axis towards the y axis.
  static Affine Turn(float degrees) {
    const float angle = Radians(degrees);
    const Vec2 xAxis{std::cos(angle), std::sin(angle)};
    return {xAxis, xAxis.Perpendicular(), {}};
  }

  // Leaves out the origin, so it suits offsets and axes, which must not shift when the transform
  // moves.
  constexpr Vec2 Direction(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
  constexpr Vec2 operator()(Vec2 p) const { return Direction(p) + origin; }
  constexpr Rect operator()(const Rect& r) const {
    const Affine& map = *this;
    // A turn can make any corner the outermost, so all four are mapped and boxed. The square 0..1
    // turned by 90 degrees covers x -1..0 and y 0..1.
    return Rect{map(r.min), map(r.min)}
        .Including(map(r.max))
        .Including(map(r.At({0, 1})))
        .Including(map(r.At({1, 0})));
  }
  constexpr Affine operator*(const Affine& b) const {
    // The axes of b are directions, but its origin is a point and needs the full map. Move({5, 0})
    // * Scale({2, 2}) takes {1, 1} to {7, 2}.
    return {Direction(b.xAxis), Direction(b.yAxis), (*this)(b.origin)};
  }
  /// How much lengths grow, on average.
  float Magnification() const { return std::sqrt(std::abs(xAxis.Cross(yAxis))); }
};

}  // namespace morvane
