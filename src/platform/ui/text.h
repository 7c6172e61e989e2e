/*
 * Holds a string with its style and hands both to the game's fonts for drawing in the layout's
 * rectangle.
 */
#pragma once

#include "platform/game.h"
#include "platform/ui/layout.h"

namespace morvane {

/// Outlined text that shrinks to fit its rectangle.
class Text : public Graphic, public TextStyle {
 public:
  Text(Object& object, std::string text, const TextStyle& style)
      : Graphic(object), TextStyle(style), text(std::move(text)) {}

  void Draw(DrawList& list, const Rect& box, const Affine& toScreen, float alpha) const override {
    // Builds a style for this draw, so that fading leaves the stored colour alone.
    game.fonts.Draw(list, text, {size, color.Faded(alpha), align, face, wrap}, box, toScreen);
  }

  std::string text;
};

}  // namespace morvane
