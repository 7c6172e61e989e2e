/*
 * Finds pairs of colliders whose shapes touch and reports them to Contacts. Add and Remove keep a
 * collider in the group of its kind. FindOverlaps first refreshes the bounds and order of the
 * groups, and then sweeps them, so that a shape is compared only with those that begin before it
 * ends.
 */
#include "platform/physics/triggers.h"

#include <limits>

namespace morvane {
namespace {

/// A circle is a point with a radius, and a box a box without one.
bool ShapesOverlap(const Shape& a, const Rect& aBounds, const Shape& b, const Rect& bBounds) {
  // Compares the gap between the cores, a point for a circle and the whole box for a box, with the
  // sum of the radii. A circle of radius 1 at (3, 0) touches a 4 by 4 box at the origin, as the
  // gap is 3 - 2 = 1. At (3, 3) the gap is (1, 1), and 2 > 1 keeps them apart.
  const float reach = (a.round ? a.Radius() : 0) + (b.round ? b.Radius() : 0);
  const Vec2 cores = (a.round ? Vec2{} : a.size / 2) + (b.round ? Vec2{} : b.size / 2);
  const Vec2 apart = (aBounds.Centre() - bBounds.Centre()).Abs() - cores;
  const Vec2 gap{std::max(apart.x, 0.0f), std::max(apart.y, 0.0f)};
  return gap.Dot(gap) <= reach * reach;
}

}  // namespace

Triggers::Group& Triggers::GroupOf(const Collider& collider) {
  const auto found = std::ranges::find(groups, collider.Kind(), &Group::kind);
  return found != groups.end() ? *found : groups.emplace_back(Group{collider.Kind(), {}, {}});
}

void Triggers::Add(const Collider& collider) { GroupOf(collider).entries.push_back({{}, &collider}); }

// The collider must still have the kind it was added with, or the search looks in another group.
void Triggers::Remove(const Collider& collider) {
  std::erase_if(GroupOf(collider).entries, [&](const Entry& entry) { return entry.collider == &collider; });
}

void Triggers::Group::Refresh() {
  std::size_t enabled = 0;
  // An insertion sort, since the order hardly changes from step to step.
  for (std::size_t i = 0; i < entries.size(); ++i) {
    Entry entry = entries[i];
    if (entry.collider->IsEnabled()) {
      const Shape& shape = entry.collider->GetShape();
      entry.bounds = Rect::Around(entry.collider->object.Position() + shape.offset, shape.size);
      ++enabled;
    } else {
      // Sorts it behind the enabled ones, so that `live` can leave it out.
      entry.bounds.min.x = std::numeric_limits<float>::infinity();
    }
    std::size_t at = i;
    for (; at > 0 && entries[at - 1].bounds.min.x > entry.bounds.min.x; --at) entries[at] = entries[at - 1];
    entries[at] = entry;
  }
  live = std::span(entries).first(enabled);
}

void Triggers::Sweep(const Entry& entry, std::span<const Entry> toItsRight, Contacts& contacts) {
  for (const Entry& other : toItsRight) {
    // The entries are sorted by left edge, so nothing further on reaches this one either.
    if (other.bounds.min.x > entry.bounds.max.x) return;
    if (entry.bounds.Overlaps(other.bounds) &&
        ShapesOverlap(entry.collider->GetShape(), entry.bounds, other.collider->GetShape(), other.bounds)) {
      contacts.Touch(entry.collider->object, other.collider->object);
    }
  }
}

void Triggers::FindOverlaps(Contacts& contacts) {
  for (Group& group : groups) group.Refresh();

  for (auto first = groups.begin(); first != groups.end(); ++first) {
    if (first->kind.Meets(first->kind)) {
      for (auto rest = first->live; !rest.empty(); rest = rest.subspan(1))
        Sweep(rest[0], rest.subspan(1), contacts);
    }
    for (auto second = first + 1; second != groups.end(); ++second) {
      if (!first->kind.Meets(second->kind)) continue;
      // The leftmost entry of the two groups is swept against the other group and then dropped.
      // With left edges 0 and 5 against 3, 0 is tried against 3 and then 3 against 5, so no pair
      // comes up twice.
      for (auto left = first->live, right = second->live; !left.empty() && !right.empty();
           left = left.subspan(1)) {
        if (right[0].bounds.min.x < left[0].bounds.min.x) std::swap(left, right);
        Sweep(left[0], right, contacts);
      }
    }
  }
}

}  // namespace morvane
