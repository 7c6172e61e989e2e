#pragma once

#include "platform/core/scene.h"
#include "platform/drawing/draw_list.h"

namespace morvane {

/// A component of an interface object that draws in its rectangle.
class Graphic : public Component {
 public:
  using Component::Component;
  /// `box` is centred on the origin, y down.
  virtual void Draw(DrawList& list, const Rect& box, const Affine& toScreen, float alpha) const = 0;
};

void DrawInterface(Scene& scene, DrawList& list);

/// The topmost shown object at that point of the canvas that blocks or handles pointers.
Object* HitTest(Scene& scene, Vec2 point);

}  // namespace morvane
