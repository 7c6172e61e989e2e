#pragma once

#include <vector>

#include "platform/drawing/sprite_renderer.h"

namespace morvane {

/// Sorts the sprites of a prop that stands still: once, a while after it is made.
class PropOrder : public Component {
 public:
  struct Part {
    SpriteRenderer* image;
    /// How far in front of the prop's own order it is drawn.
    int above = 0;
  };
  PropOrder(Object& object, std::vector<Part> parts, Seconds delay = 5s);

  void AsignOrders() { CallAfter(delay, &PropOrder::PositionToInt); }
  void PositionToInt();

 private:
  std::vector<Part> parts;
  Seconds delay;
};

using OrderBarrels = PropOrder;
using OrderCoffin = PropOrder;
using OrderPumpkin = PropOrder;
using TiovivoOrder = PropOrder;
using OrderTree = PropOrder;
using OrderTree2 = PropOrder;

}  // namespace morvane
