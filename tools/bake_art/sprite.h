#pragma once

#include <optional>
#include <string>
#include <vector>

#include "drawing.h"

namespace morvane::bake {

constexpr int pageSide = 2048;
constexpr int cellBorder = 4;  // around every picture of a page, so two are twice as far apart

// A piece of a sprite that is baked apart. Its first fields come from the sheet, the rest from the bake.
struct Part {
  Drawing drawing;
  std::string name{}, parent{};
  std::vector<double> pivot{0, 0};
  bool tinted = true;
  double alpha = 1;

  Image cell{};   // the texels, with their border
  Box box{};      // where the texels lie in the sprite
  Box painted{};  // where its visible pixels lie in the sprite
  int page = 0;   // the page that the packing put it on,
  Area texels{};  // and where the texels lie on it
};

// A group with an id at the top of a sheet. Most of its fields are the data- attributes of docs/assets.md.
struct Sprite {
  Sprite(Library& library, Element element);

  void Paint(Part& part) const;
  // The frame that it was given, or else the box of what it shows at rest.
  Box Frame() const;

  Element element;
  std::string name;
  std::optional<Box> frame;
  double scale, unit, slice;
  std::vector<double> origin;
  bool alone;
  std::vector<Part> parts;
};

}  // namespace morvane::bake
