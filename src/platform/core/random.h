#pragma once

#include <cstdint>
#include <iterator>
#include <random>

namespace morvane {

/// Random numbers that a seed fixes exactly, with any standard library.
class Random {
 public:
  explicit Random(std::uint32_t seed) : engine(seed) {}

  /// From `from` up to, but not including, `to`.
  int Range(int from, int to) {
    return from + static_cast<int>(
                      static_cast<std::uint64_t>(engine()) * static_cast<std::uint64_t>(to - from) >> 32);
  }
  /// Between the two, both included, in either order.
  float Range(float from, float to) {
    return from + (to - from) * static_cast<float>(static_cast<double>(engine()) / std::mt19937::max());
  }
  template <class List>
  const auto& Pick(const List& list) {
    return list[Range(0, static_cast<int>(std::size(list)))];
  }

 private:
  std::mt19937 engine;
};

}  // namespace morvane
