#pragma once

#include <algorithm>
#include <vector>

#include "platform/core/object.h"

namespace morvane {

enum class ContactPhase { Begin, Stay, End };

/// Turns the pairs of objects that touch in each step into begins, stays and ends. A pair that parts but is
/// still near, for no more than `grace` steps, has not ended, and gets no stays while it is apart.
class Contacts {
 public:
  using Report = void (*)(Object& to, ContactPhase phase, Object& other);
  explicit Contacts(Report report, int grace = 0) : report(report), grace(grace) {}

  void Touch(Object& a, Object& b) { Add(now, a, b); }
  /// Close enough to touch again soon, but not touching.
  void Near(Object& a, Object& b) { Add(nearby, a, b); }
  /// Reports on the pairs given since the last call: the ends first, then the rest, oldest objects first.
  void Settle();
  void EndWithDestroyed();

 private:
  struct Pair {
    std::uint64_t ids;
    Object *a, *b;
    /// The steps in a row in which it has not touched.
    int apart = 0;
  };
  static void Add(std::vector<Pair>& pairs, Object& a, Object& b);
  void Tell(const Pair& pair, ContactPhase phase) const;

  Report report;
  int grace;
  std::vector<Pair> before, now, nearby;
};

}  // namespace morvane
