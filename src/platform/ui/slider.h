#pragma once

#include <functional>

#include "platform/ui/input.h"
#include "platform/ui/rect_transform.h"

namespace morvane {

/// A value in a range, shown by a fill and perhaps a handle, both children of its object. While disabled it
/// is a bar that only shows.
class Slider : public PointerHandler {
 public:
  Slider(Object& object, RectTransform& fill, RectTransform* handle, float min, float max);

  float Value() const { return value; }
  float Max() const { return max; }
  /// Keeps the value inside the range; what is not a number counts as the top.
  void SetValue(float to);
  void SetRange(float from, float to);

  void OnPointerDown(const Pointer& pointer) override { OnPointerDrag(pointer); }
  void OnPointerDrag(const Pointer& pointer) override;

  std::function<void(float)> onValueChanged;

 private:
  RectTransform& fill;
  RectTransform* handle;
  float min, max, value;
};

}  // namespace morvane
