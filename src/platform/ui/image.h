#pragma once

#include "platform/ui/layout.h"

namespace morvane {

/// Shows a sprite, posed by the Animator of its object if there is one, or else a plain colour.
class Image : public Graphic {
 public:
  /// How the sprite's frame meets the rectangle. A sprite with a slice is always stretched.
  enum class Fit { Inside, Cover, Stretch };

  explicit Image(Object& object, std::string_view spriteName = {}, Fit fit = Fit::Inside);

  void SetSprite(std::string_view name);
  const Sprite* CurrentSprite() const;

  void Draw(DrawList& list, const Rect& box, const Affine& toScreen, float alpha) const override;

  Color color;
  Fit fit;

 private:
  const Sprite* sprite = nullptr;
};

}  // namespace morvane
