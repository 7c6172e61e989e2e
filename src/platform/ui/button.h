#pragma once

#include <functional>
#include <vector>

#include "platform/ui/input.h"

namespace morvane {

/// Sinks under a pointer, and clicks when the pointer is lifted over it.
class Button : public PointerHandler {
 public:
  using PointerHandler::PointerHandler;

  /// Listeners run in the order in which they were added.
  Button& OnClick(std::function<void()> listener);

  template <class Target, class Operation>
  Button& OnClick(Target& target, Operation operation) {
    return OnClick([&target, operation] { (target.*operation)(); });
  }

  void OnPointerDown(const Pointer& pointer) override;
  void OnPointerUp(const Pointer& pointer) override;

 private:
  std::vector<std::function<void()>> listeners;
  Vec2 restingScale{1, 1};
};

}  // namespace morvane
