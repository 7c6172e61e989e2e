/*
 * Shrinks its object while it is pressed, and runs the listeners if the press ends over it.
 */
#include "platform/ui/button.h"

#include <utility>

#include "platform/core/object.h"
#include "platform/ui/rect_transform.h"

namespace morvane {

Button& Button::OnClick(std::function<void()> listener) {
  listeners.push_back(std::move(listener));
  return *this;
}

void Button::OnPointerDown(const Pointer& /*pointer*/) {
  restingScale = std::exchange(object.scale, object.scale * 0.93f);
}

void Button::OnPointerUp(const Pointer& pointer) {
  // Comes before the checks, so that a cancelled press restores the scale too.
  object.scale = restingScale;
  const bool over = object.Get<RectTransform>().OnCanvas().Contains(pointer.position);
  if (pointer.cancelled || !over || !enabled || !object.IsShown()) return;
  // Walks a copy, since a listener may add another and so move the vector's storage.
  for (const auto& listener : std::vector(listeners)) listener();
}

}  // namespace morvane
