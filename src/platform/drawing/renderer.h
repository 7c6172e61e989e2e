#pragma once

#include "platform/core/scene.h"
#include "platform/drawing/draw_list.h"

namespace morvane {

/// What the camera sees in this picture.
struct View {
  Rect area;
  Affine toScreen;
  /// How far the picture lies between the last two physics steps.
  float between;
};

/// Something drawn in the world. Higher orders are drawn over lower ones.
class Renderer : public Component {
 public:
  Renderer(Object& object, int sortingOrder) : Component(object), sortingOrder(sortingOrder) {
    scene.renderers.push_back(this);
  }

  virtual void Draw(DrawList& list, const View& view) const = 0;

  int sortingOrder;
};

}  // namespace morvane
