/*
 * Draws a sprite, or a plain quad when there is none, fitted to the rectangle that the layout
 * passes in.
 */
#include "platform/ui/image.h"

#include "platform/animation/animator.h"
#include "platform/game.h"

namespace morvane {

Image::Image(Object& object, std::string_view spriteName, Fit fit) : Graphic(object), fit(fit) {
  if (!spriteName.empty()) SetSprite(spriteName);
}

void Image::SetSprite(std::string_view name) { sprite = &game.art.Get(name); }

// The animator's sprite goes before the image's own, which serves while the animator has none.
const Sprite* Image::CurrentSprite() const {
  const auto* animator = object.Find<Animator>();
  return animator && animator->CurrentSprite() ? animator->CurrentSprite() : sprite;
}

void Image::Draw(DrawList& list, const Rect& box, const Affine& toScreen, float alpha) const {
  const Sprite* shown = CurrentSprite();
  if (box.Size().x <= 0 || box.Size().y <= 0) return;
  if (!shown) return list.AddQuad(nullptr, {}, box, toScreen, color.Faded(alpha));
  if (shown->slice > 0) return list.AddSliced(*shown, box, toScreen, color.Faded(alpha));

  // A frame of 100 by 50 in a box of 200 by 200 gives 2 and 4. Inside uses 2 for both, Cover uses
  // 4, and Stretch keeps the two apart.
  Vec2 scale = box.Size() / shown->frame.Size();
  if (fit == Fit::Inside) scale.x = scale.y = std::min(scale.x, scale.y);
  if (fit == Fit::Cover) scale.x = scale.y = std::max(scale.x, scale.y);
  const auto* animator = object.Find<Animator>();
  // Read from right to left: the frame's centre goes to the origin, where the box is centred, and
  // is then scaled.
  list.AddSprite(*shown, toScreen * Affine::Scale(scale) * Affine::Move(-shown->frame.Centre()),
                 color.Faded(alpha), animator ? animator->CurrentPose() : Pose{});
}

}  // namespace morvane
