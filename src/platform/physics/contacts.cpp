#include "platform/physics/contacts.h"

namespace morvane {

void Contacts::Touch(Object& a, Object& b) {
  if (a.id > b.id) return Touch(b, a);
  if (&a == &b || a.IsDestroyed() || b.IsDestroyed()) return;
  now.push_back({static_cast<std::uint64_t>(a.id) << 32 | static_cast<std::uint64_t>(b.id), &a, &b});
}

void Contacts::Settle() {
  std::ranges::sort(now, {}, &Pair::ids);
  now.erase(std::unique(now.begin(), now.end(), [](const Pair& a, const Pair& b) { return a.ids == b.ids; }),
            now.end());

  for (const Pair& pair : before) {
    if (!std::ranges::binary_search(now, pair.ids, {}, &Pair::ids)) Tell(pair, ContactPhase::End);
  }
  for (const Pair& pair : now) {
    if (!std::ranges::binary_search(before, pair.ids, {}, &Pair::ids)) Tell(pair, ContactPhase::Begin);
    Tell(pair, ContactPhase::Stay);
  }
  before.swap(now);
  now.clear();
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
