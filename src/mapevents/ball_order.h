#pragma once

#include "platform/drawing/sprite_renderer.h"
#include "shared/depth.h"

namespace morvane {

/// Draws a rolling ball over its shadow, and sorts both among what stands, once in each `orderTime`.
class BallOrder : public Component {
 public:
  BallOrder(Object& object, SpriteRenderer& ballImage, SpriteRenderer& shadow, Seconds orderTime)
      : Component(object), ballImage(ballImage), shadow(shadow), order{orderTime} {
    PositionToInt();
  }

  void PositionToInt() {
    ballImage.sortingOrder = DepthOrder(object.Position().y);
    shadow.sortingOrder = ballImage.sortingOrder - 1;
  }

  void OnFrame() override {
    if (order.Due(Now())) PositionToInt();
  }

 private:
  SpriteRenderer &ballImage, &shadow;
  Poll order;
};

using BallPiratesOrder = BallOrder;
using SnowBallOrder = BallOrder;

}  // namespace morvane
