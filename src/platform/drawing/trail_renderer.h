#pragma once

#include <deque>

#include "platform/drawing/renderer.h"

namespace morvane {

/// A tapering ribbon along the way that its object has just come.
class TrailRenderer : public Renderer {
 public:
  TrailRenderer(Object& object, float width, Seconds time) : Renderer(object, 0), width(width), time(time) {}

  void Clear() { points.clear(); }

  void OnFrame() override;
  void Draw(DrawList& list, const View& view) const override;

  float width;
  Seconds time;
  Color startColor, endColor = colors::clear;

 private:
  struct Point {
    Vec2 position;
    Seconds laid;
  };
  std::deque<Point> points;  // newest first
};

}  // namespace morvane
