#pragma once

#include <chrono>

namespace morvane {

using Seconds = std::chrono::duration<double>;
using namespace std::chrono_literals;

/// In game time.
inline constexpr Seconds physicsStep = 0.02s;
/// In real time, whatever the display's rate.
inline constexpr Seconds framePeriod = 1.0s / 60;

/// Periodic work that is polled against the game clock.
struct Poll {
  Seconds period;
  Seconds next = period;

  /// True once the clock is past the next time, which then moves to one period from now.
  bool Due(Seconds now) {
    if (now <= next) return false;
    next = now + period;
    return true;
  }
};

}  // namespace morvane
