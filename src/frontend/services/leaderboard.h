#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/store.h"

namespace morvane {

/// The best scores posted on this device, kept in the store.
class Leaderboard {
 public:
  struct Entry {
    int score;
    std::string nick, date;
  };

  static constexpr std::size_t places = 20;

  Leaderboard(Store& store, std::string_view id);

  /// Posting the same score under the same nick again adds nothing. Of equal scores, the older leads.
  void Post(const Entry& entry);
  const std::vector<Entry>& Entries() const { return entries; }

 private:
  std::string KeyOf(std::size_t place, const char* field) const;

  Store& store;
  std::string id;
  std::vector<Entry> entries;
};

}  // namespace morvane
