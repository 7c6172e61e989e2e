/*
 * Keeps the camera's centre and half-height for the last two steps and blends them for each
 * picture. Follow turns the old `now` into `before` and moves `now` 0.3 of the way to its target;
 * ViewAt only reads the pair.
 */
#include "platform/drawing/follow_camera.h"

#include "platform/drawing/screen_shape.h"

namespace morvane {

FollowCamera::FollowCamera(Object& object, float orthographicSize)
    : Component(object),
      orthographicSize(orthographicSize),
      before{object.Position(), orthographicSize},
      now(before) {
  scene.camera = *this;
}

void FollowCamera::Follow() {
  constexpr float catchUp = 0.3f, cutBeyond = 30, zoomCutBeyond = 1;
  const Vec2 target = (follow ? *follow : object).Position();
  before = now;
  now = {Lerp(now.centre, target, catchUp), orthographicSize};
  // Both ends are set, so that ViewAt does not sweep across the gap.
  if ((target - before.centre).Length() > cutBeyond) before.centre = now.centre = target;
  if (std::abs(now.size - before.size) > zoomCutBeyond) before.size = now.size;
}

View FollowCamera::ViewAt(float between, Vec2 screenSize) const {
  const Vec2 centre = Lerp(before.centre, now.centre, between);
  // At 1280 by 720 and size 5: 720 / 2 / 5 = 72 pixels per unit.
  const float pixelsPerUnit = FittedHeight(screenSize) / 2 / Lerp(before.size, now.size, between);
  return {
      Rect::Around(centre, screenSize / pixelsPerUnit),
      Affine::Move(screenSize / 2) * Affine::Scale({pixelsPerUnit, -pixelsPerUnit}) * Affine::Move(-centre),
      between};
}

}  // namespace morvane
