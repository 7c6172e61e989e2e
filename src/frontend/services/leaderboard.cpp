/*
 * Reads the table from the store when built, and writes the whole of it back on each post that is
 * not a repeat. Entries stay sorted from best to worst.
 */
#include "frontend/services/leaderboard.h"

#include <algorithm>

namespace morvane {

Leaderboard::Leaderboard(Store& store, std::string_view id) : store(store), id(id) {
  for (std::size_t place = 0; place < places; ++place) {
    Entry entry{store.Get(Key<int>{KeyOf(place, "score")}), store.Get(Key<std::string>{KeyOf(place, "nick")}),
                store.Get(Key<std::string>{KeyOf(place, "date")})};
    // Places are written without gaps, so the first one lacking a date ends the table. An entry
    // posted with an empty date would cut it short there.
    if (entry.date.empty()) break;
    entries.push_back(std::move(entry));
  }
}

void Leaderboard::Post(const Entry& entry) {
  const auto same = [&](const Entry& other) {
    return other.score == entry.score && other.nick == entry.nick;
  };
  if (std::ranges::any_of(entries, same)) return;
  // Goes before the first lower score: a second 50 posted to 70, 50, 30 lands in third place.
  entries.insert(std::ranges::find_if(entries, [&](const Entry& other) { return other.score < entry.score; }),
                 entry);
  if (entries.size() > places) entries.pop_back();

  for (std::size_t place = 0; place < entries.size(); ++place) {
    store.Set(Key<int>{KeyOf(place, "score")}, entries[place].score);
    store.Set(Key<std::string>{KeyOf(place, "nick")}, entries[place].nick);
    store.Set(Key<std::string>{KeyOf(place, "date")}, entries[place].date);
  }
}

std::string Leaderboard::KeyOf(std::size_t place, const char* field) const {
  return "Leaderboard/" + id + '/' + std::to_string(place + 1) + '/' + field;
}

}  // namespace morvane
