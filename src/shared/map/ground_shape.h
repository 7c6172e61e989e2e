#pragma once

#include <string>
#include <vector>

#include "platform/core/data_file.h"
#include "platform/drawing/draw_list.h"

namespace morvane {

/// A path or an area painted on the ground, as triangles with soft edges.
class GroundShape {
 public:
  explicit GroundShape(const Data& data);

  bool Contains(Vec2 point) const;

  std::string name;
  Rect bounds;
  std::vector<ColoredPoint> triangles;

 private:
  void FillPath(const std::vector<Vec2>& line, float width, Color color);
  void FillArea(Color color);
  void AddRim(float from, Color inner, float to, Color outer);
  void AddTriangle(Vec2 a, Vec2 b, Vec2 c, Color color);

  std::vector<Vec2> outline;  // anticlockwise
};

}  // namespace morvane
