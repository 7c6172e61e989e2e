/*
 * Places a sprite in the world and adds it to the draw list if it may be in view. Draw builds the
 * transform from its object and prefers the animator's sprite to its own; DrawSprite does the
 * culling and applies the pose's root motion.
 */
#include "platform/drawing/sprite_renderer.h"

#include "platform/game.h"

namespace morvane {

SpriteRenderer::SpriteRenderer(Object& object, std::string_view spriteName, int sortingOrder)
    : Renderer(object, sortingOrder) {
  if (!spriteName.empty()) SetSprite(spriteName);
}

void SpriteRenderer::SetSprite(std::string_view name) { sprite = &game.art.Get(name); }

const Sprite* SpriteRenderer::CurrentSprite() const {
  return animator && animator->CurrentSprite() ? animator->CurrentSprite() : sprite;
}

void SpriteRenderer::Draw(DrawList& list, const View& view) const {
  const Sprite* shown = CurrentSprite();
  if (!shown) return;
  Affine toWorld = Affine::Scale(object.WorldScale() * Vec2{flipX ? -1.0f : 1.0f, 1});
  if (object.rotation != 0) toWorld = Affine::Turn(object.rotation) * toWorld;
  // Set last, so that neither the scale nor the turn shifts the position.
  toWorld.origin = object.DrawnPosition(view.between);
  DrawSprite(list, view, *shown, toWorld, color, animator ? animator->CurrentPose() : Pose{});
}

void DrawSprite(DrawList& list, const View& view, const Sprite& sprite, const Affine& toWorld, Color color,
                const Pose& pose) {
  constexpr float reachOfClips = 20;
  const Affine placed = toWorld * sprite.ToUnits();
  // Clips can carry parts outside the frame, so a posed sprite is culled only when its frame is
  // over 20 world units out of view.
  if (!placed(sprite.frame).Grown(pose.clip ? reachOfClips : 0).Overlaps(view.area)) return;
  const Motion root = pose.Root();
  list.AddSprite(sprite, view.toScreen * placed * root.About({}), color.Faded(root.alpha), pose);
}

}  // namespace morvane
