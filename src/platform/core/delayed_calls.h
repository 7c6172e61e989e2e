#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/handle.h"
#include "platform/core/seconds.h"

namespace morvane {

class Component;

/// The identity of a member function, whatever its class.
class Operation {
 public:
  template <class MemberFunction>
  explicit Operation(MemberFunction function) : bits(std::bit_cast<decltype(bits)>(function)) {}
  bool operator==(const Operation&) const = default;

 private:
  std::array<std::byte, sizeof(void (Operation::*)())> bits;
};

class DelayedCalls {
 public:
  void Add(Seconds due, Component& owner, Operation operation, std::function<void()> call);
  void Cancel(const Component& owner, Operation operation);
  /// Runs what is due in order of time, then of request. What these calls request waits for the next run.
  void Run(Seconds now);
  std::size_t Count() const { return calls.size(); }

 private:
  struct Call {
    Seconds due;
    std::uint64_t request;
    Handle<Component> owner;
    Operation operation;
    std::function<void()> run;

    bool operator<(const Call& c) const { return due != c.due ? due > c.due : request > c.request; }
  };

  std::vector<Call> calls;  // a heap, soonest on top
  std::uint64_t requests = 0;
};

}  // namespace morvane
