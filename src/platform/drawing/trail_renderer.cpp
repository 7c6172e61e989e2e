/*
 * Lays a point whenever the object has moved far enough, drops those that have outlived `time`,
 * and draws the rest as a ribbon. Draw starts at the object and goes from the newest point to the
 * oldest.
 */
#include "platform/drawing/trail_renderer.h"

namespace morvane {

void TrailRenderer::OnFrame() {
  constexpr float spacing = 0.8f, jump = 10;
  const Vec2 here = object.DrawnPosition(0);
  const float moved = points.empty() ? spacing : (here - points.front().position).Length();
  // The new point is still laid after a jump, so the ribbon starts afresh instead of spanning the
  // gap.
  if (moved > jump) Clear();
  if (moved >= spacing) points.push_front({here, Now()});
  while (!points.empty() && Now() - points.back().laid > time) points.pop_back();
}

void TrailRenderer::Draw(DrawList& list, const View& view) const {
  Vec2 last = object.DrawnPosition(view.between);
  ColoredPoint lastMiddle{last, startColor}, lastLeft{last, startColor.Faded(0)}, lastRight = lastLeft;
  for (const Point& point : points) {
    const auto age = static_cast<float>((Now() - point.laid) / time);
    // Halfway through its time a point keeps 0.75 of the width; at the end, none.
    const Vec2 side = (point.position - last).Normalized().Perpendicular() * (width * (1 - age * age) / 2);
    const Color color = startColor.Towards(endColor, age * age);
    const ColoredPoint middle{point.position, color};
    const ColoredPoint left{point.position + side, color.Faded(0)},
        right{point.position - side, color.Faded(0)};
    list.AddTriangles(std::array{lastLeft, lastMiddle, middle, lastLeft, middle, left, lastRight, lastMiddle,
                                 middle, lastRight, middle, right},
                      view.toScreen);
    last = point.position;
    lastMiddle = middle;
    lastLeft = left;
    lastRight = right;
  }
}

}  // namespace morvane
