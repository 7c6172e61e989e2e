#pragma once

#include <span>
#include <vector>

#include "platform/physics/collider.h"
#include "platform/physics/contacts.h"

namespace morvane {

/// Finds overlapping triggers. They are grouped by kind, so that kinds that never meet cost nothing, and
/// each group is swept from left to right.
class Triggers {
 public:
  void Add(const Collider& collider);
  void Remove(const Collider& collider);
  void FindOverlaps(Contacts& contacts);

 private:
  struct Entry {
    Rect bounds;
    const Collider* collider;
  };
  struct Group {
    ColliderKind kind;
    std::vector<Entry> entries;  // by left edge, the disabled ones last
    std::span<const Entry> live;

    void Refresh();
  };
  Group& GroupOf(const Collider& collider);
  static void Sweep(const Entry& entry, std::span<const Entry> toItsRight, Contacts& contacts);

  std::vector<Group> groups;
};

}  // namespace morvane
