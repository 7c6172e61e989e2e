/*
 * Keeps a value within its range, mirrors it in the anchors of the fill and the handle, and sets
 * it from the pointer's place along the track.
 */
#include "platform/ui/slider.h"

#include <utility>

#include "platform/core/object.h"

namespace morvane {

Slider::Slider(Object& object, RectTransform& fill, RectTransform* handle, float min, float max)
    : PointerHandler(object), fill(fill), handle(handle), min(min), max(max), value(min) {
  SetValue(min);
}

void Slider::SetValue(float to) {
  const float before = std::exchange(value, std::isnan(to) ? max : std::clamp(to, min, max));
  // Needs max above min, as it divides by their difference.
  const float share = (value - min) / (max - min);
  fill.anchorMin.x = 0;
  fill.anchorMax.x = share;
  if (handle) handle->anchorMin.x = handle->anchorMax.x = share;
  if (value != before && onValueChanged) onValueChanged(value);
}

void Slider::SetRange(float from, float to) {
  min = from;
  max = to;
  // Clamps the value again and redraws the share; onValueChanged runs only if the value had to
  // move.
  SetValue(value);
}

void Slider::OnPointerDrag(const Pointer& pointer) {
  const Rect track = object.Get<RectTransform>().OnCanvas();
  // In a range of 0 to 10, 50 units into a track of 200 give 2.5. Beyond the ends, SetValue
  // clamps.
  SetValue(Lerp(min, max, (pointer.position.x - track.min.x) / track.Size().x));
}

}  // namespace morvane
