/*
 * Turns a path or an area from a data file into coloured triangles, and keeps its outline for hit
 * tests. The constructor tidies the points, smooths them if asked, and fills the shape. FillPath
 * builds the outline as it goes, whereas FillArea needs it set beforehand. The rims come last,
 * because they are laid outwards from the finished outline and rely on its anticlockwise order.
 */
#include "shared/map/ground_shape.h"

#include <algorithm>

namespace morvane {
namespace {

using Points = std::vector<Vec2>;

// Index -1 of four points gives point 3 on a closed line, but point 0 on an open one, where
// indices stop at the ends. The count is added before the second remainder because % keeps the
// sign of a negative index.
Vec2 At(const Points& points, std::ptrdiff_t index, bool closed) {
  const std::ptrdiff_t count = std::ssize(points);
  return points[closed ? (index % count + count) % count : std::clamp<std::ptrdiff_t>(index, 0, count - 1)];
}

/// A curve through the points, whose handles shrink with short stretches so that it never loops.
Points Smoothed(const Points& points, bool closed) {
  Points curve;
  // An open line has one stretch fewer than it has points; a closed one also runs from the last
  // point back to the first.
  for (std::ptrdiff_t i = 0; i < std::ssize(points) - (closed ? 0 : 1); ++i) {
    const Vec2 from = points[i], to = At(points, i + 1, closed);
    const float length = (to - from).Length();
    const Vec2 along = (to - from).Normalized();
    // The handle points along the average of the directions into and out of the point. The next
    // stretch's handle on the other side uses the same average, so the curve passes through
    // without a kink.
    const Vec2 out =
        from + ((from - At(points, i - 1, closed)).Normalized() + along).Normalized() * (length * 0.36f);
    const Vec2 in =
        to - ((At(points, i + 2, closed) - to).Normalized() + along).Normalized() * (length * 0.36f);
    // A stretch 12 long gets 8 pieces; one of 3 is raised to 5, and one of 30 is held to 14.
    const int pieces = std::clamp(static_cast<int>(length / 1.5f), 5, 14);
    for (int piece = 0; piece < pieces; ++piece) {
      const float t = static_cast<float>(piece) / static_cast<float>(pieces);
      const Vec2 middle = Lerp(out, in, t);
      // Repeated interpolation gives the point at t on the cubic Bézier curve from, out, in, to.
      // Since t stops short of 1, a stretch leaves its end to the next one, and an open line has
      // to add its last point afterwards.
      curve.push_back(Lerp(Lerp(Lerp(from, out, t), middle, t), Lerp(middle, Lerp(in, to, t), t), t));
    }
  }
  if (!closed) curve.push_back(points.back());
  return curve;
}

/// From a point of a line to the same point of the line one unit to its right.
Vec2 Outward(const Points& points, std::ptrdiff_t index, bool closed) {
  const Vec2 before = (points[index] - At(points, index - 1, closed)).Normalized();
  const Vec2 after = (At(points, index + 1, closed) - points[index]).Normalized();
  const Vec2 along = (before + after).Normalized();
  // Dividing by the cosine of half the turn keeps an offset line parallel to its source: a
  // right-angled corner moves about 1.41 units. The floor of 0.5 holds the spike of a sharp corner
  // to 2 units.
  return -along.Perpendicular() / std::max({along.Dot(before), along.Dot(after), 0.5f});
}

// Positive when the way from a through b to c bends left, zero when it is straight.
float Turn(Vec2 a, Vec2 b, Vec2 c) { return (b - a).Cross(c - b); }

}  // namespace

GroundShape::GroundShape(const Data& data) : name(data.TextOr("name", "")) {
  data.AllowOnly({"name", "points", "width", "smooth", "fill", "edge", "edgeWidth"});
  const bool isPath = data.Find("width") != nullptr;
  Points points;
  for (const Data& point : data["points"].Items()) points.push_back(point.Point());
  // Repeated neighbours would make stretches without a direction.
  points.erase(std::unique(points.begin(), points.end()), points.end());
  // An area is closed in any case, a path only if it returns to its first point: A B C A becomes a
  // loop of three points once the repeated end is dropped.
  const bool closed = !isPath || (points.size() > 3 && points.front() == points.back());
  if (closed && points.size() > 1 && points.front() == points.back()) points.pop_back();
  if (points.size() < (isPath ? 2U : 3U)) data["points"].Fail("expected more points");
  if (data.BoolOr("smooth", true)) points = Smoothed(points, closed);

  const Color fill = data["fill"].Colour();
  if (isPath) {
    // FillPath recognises a loop by these two extra points.
    if (closed) points.insert(points.end(), {points[0], points[1]});
    FillPath(points, data["width"].Number(), fill);
  } else {
    outline = std::move(points);
    FillArea(fill);
  }

  constexpr float feather = 0.05f;
  const Color edge = data.Find("edge") ? data["edge"].Colour() : fill;
  const float edgeWidth = data.Find("edge") ? std::max(data.NumberOr("edgeWidth", 0.5f), feather) : 0;
  if (edgeWidth > 0) {
    // With an edge 0.5 wide, fill blends into edge over the first 0.05, plain edge runs on to 0.5,
    // and the last rim fades out by 0.55. Without an edge, only that last rim is laid, from 0 to
    // 0.05 in the fill colour.
    AddRim(0, fill, feather, edge);
    AddRim(feather, edge, edgeWidth, edge);
  }
  AddRim(edgeWidth, edge, edgeWidth + feather, edge.Faded(0));

  // The triangles include the rims, so the bounds reach beyond the outline that Contains tests.
  bounds = {outline.front(), outline.front()};
  for (const ColoredPoint& corner : triangles) bounds = bounds.Including(corner.position);
}

void GroundShape::AddTriangle(Vec2 a, Vec2 b, Vec2 c, Color color) {
  triangles.insert(triangles.end(), {{a, color}, {b, color}, {c, color}});
}

void GroundShape::FillPath(const Points& line, float width, Color color) {
  // A loop comes with its first two points repeated at its end, and needs no caps.
  const bool loop = line.size() > 4 && line[1] == line.back();
  const Points centre(line.begin(), line.end() - (loop ? 2 : 0));
  Points right, left;
  // A loop takes one more step, back to its first point, to close the band.
  for (std::ptrdiff_t i = 0; i < std::ssize(centre) + (loop ? 1 : 0); ++i) {
    const std::ptrdiff_t index = i % std::ssize(centre);
    const Vec2 side = Outward(centre, index, loop) * (width / 2);
    right.push_back(centre[index] + side);
    left.push_back(centre[index] - side);
    if (i == 0) continue;
    AddTriangle(right[i - 1], right[i], left[i], color);
    AddTriangle(right[i - 1], left[i], left[i - 1], color);
  }

  const auto cap = [&](Vec2 middle) {
    constexpr int pieces = 10;
    // The half circle starts from the outline's newest point, so each cap must be called just
    // after the side it continues. Nine points, 18 degrees apart, lead round to the opposite side.
    const Vec2 radius = outline.back() - middle;
    for (int piece = 1; piece < pieces && !loop; ++piece) {
      const Vec2 next = middle + Affine::Turn(180.0f * static_cast<float>(piece) / pieces)(radius);
      AddTriangle(outline.back(), next, middle - radius, color);
      outline.push_back(next);
    }
  };
  // Out along the right side and back along the left keeps the painted band to the left of the
  // outline, as an anticlockwise order requires.
  outline = right;
  cap(centre.back());
  outline.insert(outline.end(), left.rbegin(), left.rend());
  cap(centre.front());
}

// Clips ears until one triangle is left.
void GroundShape::FillArea(Color color) {
  float area = 0;
  // The sum is twice the signed area, negative for a clockwise outline.
  for (std::ptrdiff_t i = 0; i < std::ssize(outline); ++i) area += outline[i].Cross(At(outline, i + 1, true));
  if (area < 0) std::ranges::reverse(outline);

  Points rest = outline;
  for (std::ptrdiff_t i = 0, refused = 0; rest.size() >= 3; i = (i + 1) % std::ssize(rest)) {
    const Vec2 a = At(rest, i - 1, true), b = rest[i], c = At(rest, i + 1, true);
    // Strict comparisons keep the triangle's own corners from counting as inside it.
    const auto inside = [&](Vec2 p) { return Turn(a, b, p) > 0 && Turn(b, c, p) > 0 && Turn(c, a, p) > 0; };
    const bool isEar = Turn(a, b, c) >= 0 && std::ranges::none_of(rest, inside);
    // With five corners left, five refusals in a row are let pass; the sixth drops its corner
    // unpainted, so that the loop is sure to end.
    if (!isEar && ++refused <= std::ssize(rest)) continue;  // an outline that crosses itself runs out of ears
    if (isEar) AddTriangle(a, b, c, color);
    rest.erase(rest.begin() + i);
    refused = 0;
  }
}

void GroundShape::AddRim(float from, Color inner, float to, Color outer) {
  const auto corner = [&](std::ptrdiff_t index, float distance, Color color) {
    // The last quad asks for the corner after the last, which wraps to the first and closes the
    // rim.
    index %= std::ssize(outline);
    return ColoredPoint{outline[index] + Outward(outline, index, true) * distance, color};
  };
  for (std::ptrdiff_t i = 0; i < std::ssize(outline); ++i) {
    triangles.insert(triangles.end(),
                     {corner(i, from, inner), corner(i, to, outer), corner(i + 1, to, outer),
                      corner(i, from, inner), corner(i + 1, to, outer), corner(i + 1, from, inner)});
  }
}

bool GroundShape::Contains(Vec2 point) const {
  if (!bounds.Contains(point)) return false;
  bool inside = false;
  Vec2 a = outline.back();
  for (const Vec2 b : outline) {
    // Counts the outline's crossings to the right of the point; an odd number means inside.
    // Comparing both ends with the same > counts a shared corner once and skips level edges, which
    // would otherwise divide by zero.
    if ((a.y > point.y) != (b.y > point.y) && point.x < Lerp(a.x, b.x, (point.y - a.y) / (b.y - a.y)))
      inside = !inside;
    a = b;
  }
  return inside;
}

}  // namespace morvane
