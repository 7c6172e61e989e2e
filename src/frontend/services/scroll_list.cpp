/*
 * Moves the rows by one number, offset, which is how far the list is scrolled down. Dragging, the
 * wheel and the glide all go through ScrollBy, which keeps offset in range and lays out rows and
 * thumb afresh. OnFrame calls it even for no movement, so newly added rows get their place on the
 * next frame.
 */
#include "frontend/services/scroll_list.h"

#include <algorithm>

#include "platform/core/object.h"
#include "shared/widgets.h"

namespace morvane {
namespace {

constexpr float gutter = 22;

RectTransform& AddThumb(Object& list) {
  Image& thumb = AddImage(list, "scrollThumb", "ui/sliderFill", {});
  thumb.color = Color::Hex(0x8fe04a);
  return thumb.object.Get<RectTransform>();
}

}  // namespace

ScrollList::ScrollList(Object& object, float rowHeight)
    : PointerHandler(object),
      rowHeight(rowHeight),
      rect(object.Get<RectTransform>()),
      thumb(AddThumb(object)) {
  rect.clipsChildren = true;
}

Object& ScrollList::AddRow() {
  // Ends the row 22 short of the list's right edge, which keeps it clear of the 16 wide thumb.
  Object& row =
      AddGroup(object, "row", {anchor::topLeft, anchor::topRight, {-gutter / 2, 0}, {-gutter, rowHeight}});
  rows.push_back(&row.Get<RectTransform>());
  return row;
}

// A list that is let go keeps the finger's speed, and slows down.
void ScrollList::OnFrame() {
  glide = held ? Lerp(glide, offset - lastOffset, 0.5f) : glide * 0.94f;
  ScrollBy(held ? 0 : glide);
  lastOffset = offset;
}

void ScrollList::OnPointerDown(const Pointer& pointer) {
  held = true;
  glide = 0;
  fingerY = pointer.position.y;
}

void ScrollList::OnPointerDrag(const Pointer& pointer) {
  ScrollBy(pointer.position.y - fingerY);
  fingerY = pointer.position.y;
}

void ScrollList::OnWheel(float notches) { ScrollBy(-notches * rowHeight); }

void ScrollList::ScrollBy(float distance) {
  const float height = rect.size.y, length = rowHeight * static_cast<float>(rows.size());
  const float travel = std::max(0.0f, length - height);
  offset = std::clamp(offset + distance, 0.0f, travel);

  float top = offset;
  for (RectTransform* row : rows) {
    row->position.y = top - rowHeight / 2;
    Show(row->object, top < rowHeight && top > -height);  // unseen rows load no pictures
    top -= rowHeight;
  }

  Show(thumb.object, travel > 0);
  // The thumb's place is divided by travel, so a list that fits must stop here.
  if (travel == 0) return;
  // With 20 rows of 78 in a height of 510, the length is 1560 and the thumb about 167. At the full
  // travel of 1050 it ends flush with the bottom.
  const float thumbLength = std::max(48.0f, height * height / length);
  const float thumbTop = (height - thumbLength) * offset / travel;
  thumb.Place(Placement::At(anchor::topRight, {-8, -thumbTop - thumbLength / 2}, {16, thumbLength}));
}

}  // namespace morvane
