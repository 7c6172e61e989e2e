/*
 * Keeps requests in a heap and runs those that are due, dropping calls whose owner is gone or
 * destroyed.
 */
#include "platform/core/delayed_calls.h"

#include <algorithm>

#include "platform/core/object.h"

namespace morvane {

void DelayedCalls::Add(Seconds due, Component& owner, Operation operation, std::function<void()> call) {
  calls.push_back({due, requests++, owner, operation, std::move(call)});
  std::push_heap(calls.begin(), calls.end());
}

void DelayedCalls::Cancel(const Component& owner, Operation operation) {
  std::erase_if(calls,
                [&](const Call& call) { return call.operation == operation && call.owner.Get() == &owner; });
  // Erasing from the middle can break the heap order.
  std::make_heap(calls.begin(), calls.end());
}

void DelayedCalls::Run(Seconds now) {
  // Calls requested during this run wait for the next, so one that renews itself without delay
  // cannot loop here.
  const std::uint64_t firstNew = requests;
  while (!calls.empty() && calls.front().due <= now && calls.front().request < firstNew) {
    std::pop_heap(calls.begin(), calls.end());
    // Taken out first, since the call may add others and move the vector.
    const Call call = std::move(calls.back());
    calls.pop_back();
    if (call.owner && !call.owner->object.IsDestroyed()) call.run();
  }
}

}  // namespace morvane
