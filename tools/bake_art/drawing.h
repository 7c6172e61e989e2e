#pragma once

#include <optional>
#include <string>

#include "image.h"
#include "sheet.h"

namespace morvane::bake {

// A rectangle in SVG pixels.
struct Box {
  double x = 0, y = 0, width = 0, height = 0;
};

// The box that an attribute such as data-frame gives, if the element has it.
std::optional<Box> BoxAttribute(Element element, const char* name);

// SVG that stands alone: some of a sheet, with all that it refers to copied in.
// Unlike the library, it may be used from any thread.
class Drawing {
 public:
  static Drawing OfSheet(Library& library, const Sheet& sheet);
  static Drawing OfSprite(Library& library, Element sprite);
  static Drawing OfPart(Library& library, Element sprite, Element part);

  // Where its shapes lie. Filters may paint beyond that, and clips may hide much of it.
  Box Extent() const;
  Image Render(Box view, int width, int height) const;

 private:
  Drawing(Element source, std::string style, std::string content)
      : source(source), style(std::move(style)), content(std::move(content)) {}

  auto Load(Box view, int width, int height) const;

  Element source;
  std::string style, content;
};

}  // namespace morvane::bake
