/*
 * Keys each pair by its two ids, so that one step's pairs can be searched for in another's.
 * `Settle` compares the new pairs with `before`, reports, and leaves the pairs that have not ended
 * there for the next step. `EndWithDestroyed` has to run while both objects of a pair still exist
 * in memory.
 */
#include "platform/physics/contacts.h"

namespace morvane {

void Contacts::Add(std::vector<Pair>& pairs, Object& a, Object& b) {
  if (a.id > b.id) return Add(pairs, b, a);
  if (&a == &b || a.IsDestroyed() || b.IsDestroyed()) return;
  pairs.push_back({static_cast<std::uint64_t>(a.id) << 32 | static_cast<std::uint64_t>(b.id), &a, &b});
}

void Contacts::Settle() {
  std::ranges::sort(now, {}, &Pair::ids);
  now.erase(std::unique(now.begin(), now.end(), [](const Pair& a, const Pair& b) { return a.ids == b.ids; }),
            now.end());
  std::ranges::sort(nearby, {}, &Pair::ids);

  // Parted pairs kept below are appended past this mark, out of order, so searches and stays stop
  // at it.
  const auto touching = now.size();
  for (Pair& pair : before) {
    if (std::ranges::binary_search(now.begin(), now.begin() + touching, pair.ids, {}, &Pair::ids)) continue;
    // With a grace of 1, the first step apart keeps a near pair and the second ends it; touching
    // again starts the count from 0.
    if (++pair.apart > grace || !std::ranges::binary_search(nearby, pair.ids, {}, &Pair::ids)) {
      Tell(pair, ContactPhase::End);
    } else {
      now.push_back(pair);
    }
  }
  for (std::size_t i = 0; i < touching; ++i) {
    if (!std::ranges::binary_search(before, now[i].ids, {}, &Pair::ids)) Tell(now[i], ContactPhase::Begin);
    Tell(now[i], ContactPhase::Stay);
  }
  std::ranges::sort(now, {}, &Pair::ids);
  before.swap(now);
  now.clear();
  nearby.clear();
}

void Contacts::EndWithDestroyed() {
  std::erase_if(before, [this](const Pair& pair) {
    const bool ends = pair.a->IsDestroyed() || pair.b->IsDestroyed();
    if (ends) Tell(pair, ContactPhase::End);
    return ends;
  });
}

void Contacts::Tell(const Pair& pair, ContactPhase phase) const {
  report(*pair.a, phase, *pair.b);
  report(*pair.b, phase, *pair.a);
}

}  // namespace morvane
