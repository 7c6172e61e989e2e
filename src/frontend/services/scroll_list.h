#pragma once

#include <vector>

#include "platform/ui/input.h"
#include "platform/ui/rect_transform.h"

namespace morvane {

/// Rows of one height that a finger or the wheel moves through its object's rectangle.
class ScrollList : public PointerHandler {
 public:
  ScrollList(Object& object, float rowHeight);

  Object& AddRow();

  void OnFrame() override;
  void OnPointerDown(const Pointer& pointer) override;
  void OnPointerDrag(const Pointer& pointer) override;
  void OnPointerUp(const Pointer& /*pointer*/) override { held = false; }
  void OnWheel(float notches) override;

 private:
  void ScrollBy(float distance);

  float rowHeight;
  RectTransform& rect;
  RectTransform& thumb;
  std::vector<RectTransform*> rows;
  float offset = 0, lastOffset = 0, glide = 0, fingerY = 0;
  bool held = false;
};

}  // namespace morvane
