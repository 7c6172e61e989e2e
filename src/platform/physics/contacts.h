#pragma once

#include <algorithm>
#include <vector>

#include "platform/core/object.h"

namespace morvane {

enum class ContactPhase { Begin, Stay, End };

/// Turns the pairs of objects that touch in each step into begins, stays and ends.
class Contacts {
 public:
  using Report = void (*)(Object& to, ContactPhase phase, Object& other);
  explicit Contacts(Report report) : report(report) {}

  void Touch(Object& a, Object& b);
  /// Reports on the pairs given since the last call: the ends first, then the rest, oldest objects first.
  void Settle();
  void EndWithDestroyed();

 private:
  struct Pair {
    std::uint64_t ids;
    Object *a, *b;
  };
  void Tell(const Pair& pair, ContactPhase phase) const;

  Report report;
  std::vector<Pair> before, now;
};

}  // namespace morvane
