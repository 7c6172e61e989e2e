#pragma once

#include "platform/animation/animator.h"
#include "platform/drawing/renderer.h"

namespace morvane {

/// Draws a sprite, posed by the Animator of its object if there is one.
class SpriteRenderer : public Renderer {
 public:
  /// With an empty name, the sprite is the animator's.
  explicit SpriteRenderer(Object& object, std::string_view spriteName = {}, int sortingOrder = 0);

  void SetSprite(std::string_view name);
  const Sprite* CurrentSprite() const;

  void OnStart() override { animator = object.Find<Animator>(); }
  void Draw(DrawList& list, const View& view) const override;

  Color color;
  bool flipX = false;

 private:
  const Sprite* sprite = nullptr;
  const Animator* animator = nullptr;
};

/// Draws a posed sprite in the world, unless it is out of sight.
void DrawSprite(DrawList& list, const View& view, const Sprite& sprite, const Affine& toWorld, Color color,
                const Pose& pose);

}  // namespace morvane
