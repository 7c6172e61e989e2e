#pragma once

#include <vector>

#include "platform/core/random.h"

namespace morvane {

/// Draws the elements in random order into a new list, and leaves the input empty.
template <class T>
std::vector<T> ShuffleList(std::vector<T>& list, Random& random) {
  std::vector<T> shuffled;
  while (!list.empty()) {
    const auto drawn = list.begin() + random.Range(0, static_cast<int>(list.size()));
    shuffled.push_back(std::move(*drawn));
    list.erase(drawn);
  }
  return shuffled;
}

}  // namespace morvane
