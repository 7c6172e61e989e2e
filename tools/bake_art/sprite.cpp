/*
 * Turns a sprite element into parts and paints each part into a bordered cell of texels. The
 * constructor reads the attributes and splits the children into parts, and bad input ends in Fail.
 * Paint renders one part through a Canvas, cuts out the area to keep and notes in the part where
 * it lay in the sprite. Frame joins those notes into one box, so without a data-frame it needs the
 * parts painted first.
 */
#include "sprite.h"

#include <algorithm>
#include <cmath>

namespace morvane::bake {
namespace {

// A side this long still fits a page with its border: 2040 is already a multiple of 4, so Paint
// makes a cell of 2040 + 8 = 2048.
constexpr int largestSide = pageSide - 2 * cellBorder;
constexpr int clearMargin = 2;  // lets an outline fade out inside its own quad

// A view of a drawing, and its pixels.
struct Canvas {
  Canvas(const Drawing& drawing, Box view, double scale) : view(view) {
    // A large view loses detail rather than outgrow a page: 5100 units at 0.68 would be 3468
    // pixels, so the scale drops to 2040 / 5100 = 0.4.
    scale = std::min(scale, largestSide / std::max(view.width, view.height));
    const auto pixels = [&](double length) { return std::max(1, int(std::lround(length * scale))); };
    image = drawing.Render(view, pixels(view.width), pixels(view.height));
    painted = image.Painted();
  }

  Box BoxOf(Area area) const {
    // Taken from the rounded pixel counts, as the scale may have been lowered and 10 units at 0.68
    // become 7 pixels, not 6.8.
    const double across = view.width / image.Width(), down = view.height / image.Height();
    return {view.x + area.x * across, view.y + area.y * down, area.width * across, area.height * down};
  }

  Area Trimmed() const {
    const int left = std::max(0, painted.x - clearMargin), top = std::max(0, painted.y - clearMargin);
    return {left, top, std::min(image.Width(), painted.x + painted.width + clearMargin) - left,
            std::min(image.Height(), painted.y + painted.height + clearMargin) - top};
  }

  bool PaintedToAnEdge() const {
    return painted.width > 0 &&
           (painted.x == 0 || painted.y == 0 || painted.x + painted.width == image.Width() ||
            painted.y + painted.height == image.Height());
  }

  Box view;
  Image image;
  Area painted;
};

// Widens the view until all of the drawing is in it, since a blur paints beyond its shapes.
Canvas PaintAll(const Drawing& drawing, double scale) {
  const Box extent = drawing.Extent();
  // The room is in pixels and grows 4, 16, 64, 256. The last canvas is returned even if paint
  // touches its edge, so the loop ends.
  for (double room = 4;; room *= 4) {
    const double left = std::floor(extent.x * scale) - room, top = std::floor(extent.y * scale) - room;
    const double right = std::ceil((extent.x + extent.width) * scale) + room;
    const double bottom = std::ceil((extent.y + extent.height) * scale) + room;
    Canvas canvas(drawing, {left / scale, top / scale, (right - left) / scale, (bottom - top) / scale},
                  scale);
    if (!canvas.PaintedToAnEdge() || room >= 256) return canvas;
  }
}

Box Union(Box a, Box b) {
  const double left = std::min(a.x, b.x), top = std::min(a.y, b.y);
  return {left, top, std::max(a.x + a.width, b.x + b.width) - left,
          std::max(a.y + a.height, b.y + b.height) - top};
}

// Follows each part's chain of parents to its end. Elements and parts must match index by index,
// since the error is reported on the element.
void CheckParents(const std::vector<Element>& elements, const std::vector<Part>& parts) {
  for (std::size_t i = 0; i < parts.size(); ++i) {
    auto part = parts.begin() + i;
    for (std::size_t depth = 0; !part->parent.empty(); ++depth) {
      part = std::ranges::find(parts, part->parent, &Part::name);
      if (part == parts.end()) elements[i].Fail("expected data-parent to name a part of this sprite");
      // Without a circle, n parts allow at most n - 1 steps, so a step at depth n proves one. Two
      // parts that name each other fail on the third step.
      if (depth == parts.size()) elements[i].Fail("expected data-parent not to lead round in a circle");
    }
  }
}

std::vector<Part> ReadParts(Library& library, Element sprite) {
  std::vector<Element> children = sprite.Children();
  // Removed before the loop, so that children and parts share their indexes in CheckParents.
  std::erase_if(children, [](Element child) { return !child.IsDrawn(); });
  if (std::ranges::none_of(children,
                           [](Element child) { return child.Attribute("data-part").has_value(); })) {
    return {Part{Drawing::OfSprite(library, sprite)}};
  }

  std::vector<Part> parts;
  for (const Element child : children) {
    const std::string name = child.Attribute("data-part").value_or("");
    if (name.empty()) child.Fail("expected data-part on every child of the sprite, or on none");
    if (std::ranges::count(parts, name, &Part::name) > 0)
      child.Fail("expected only one part \"" + name + '"');
    parts.push_back({.drawing = Drawing::OfPart(library, sprite, child),
                     .name = name,
                     .parent = child.Attribute("data-parent").value_or(""),
                     .pivot = child.Numbers("data-pivot", {0, 0}),
                     .tinted = !child.Attribute("data-untinted"),
                     .alpha = child.Number("opacity", 1)});
  }
  // Waits for the whole list, because a part may name a parent that comes later in the sheet.
  CheckParents(children, parts);
  return parts;
}

}  // namespace

Sprite::Sprite(Library& library, Element sprite)
    : element(sprite),
      name(*sprite.Attribute("id")),
      frame(BoxAttribute(sprite, "data-frame")),
      scale(sprite.Number("data-scale", sprite.sheet->Root().Number("data-scale", 0.68))),
      unit(sprite.Number("data-unit", 50)),
      slice(sprite.Number("data-slice", 0)),
      origin(sprite.Numbers("data-origin", {0, 0})),
      alone(sprite.sheet->Root().Attribute("data-alone").has_value()),
      parts(ReadParts(library, sprite)) {
  // PaintAll divides by the scale, so zero must not get through.
  if (scale <= 0 || unit <= 0) sprite.Fail("expected data-scale and data-unit above 0");
}

void Sprite::Paint(Part& part) const {
  const Canvas canvas = frame ? Canvas(part.drawing, *frame, scale) : PaintAll(part.drawing, scale);
  // Slices are measured from the frame, so a sliced sprite keeps all of it.
  const Area whole{0, 0, canvas.image.Width(), canvas.image.Height()};
  const Area kept = frame && slice > 0 ? whole : canvas.Trimmed();
  part.box = canvas.BoxOf(kept);
  part.painted = canvas.BoxOf(canvas.painted);
  part.texels = {0, 0, kept.width, kept.height};

  // Rounds up to a multiple of 4 and adds both borders: 13 becomes 16 + 8 = 24. The spare columns
  // and rows fall on the right and bottom, as the cut starts one border before the kept area.
  const auto withBorder = [](int length) { return (length + 3) / 4 * 4 + 2 * cellBorder; };
  part.cell = canvas.image.Cut(
      {kept.x - cellBorder, kept.y - cellBorder, withBorder(kept.width), withBorder(kept.height)});
  part.cell.Bleed();
}

Box Sprite::Frame() const {
  if (frame) return *frame;
  // Parts with an opacity of 0 count in the second round, which is reached when no part visible at
  // rest has painted a pixel.
  for (const bool unseenToo : {false, true}) {
    std::optional<Box> all;
    for (const Part& part : parts) {
      if (part.painted.width > 0 && (part.alpha > 0 || unseenToo)) {
        all = Union(all.value_or(part.painted), part.painted);
      }
    }
    if (all) return *all;
  }
  element.Fail("expected the sprite \"" + name + "\" to paint something");
}

}  // namespace morvane::bake
