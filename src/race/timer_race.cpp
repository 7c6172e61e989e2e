/*
 * Adds up frame time while the clock is switched on and writes the sum into the given text.
 */
#include "race/timer_race.h"

namespace morvane {

TimerRace::TimerRace(Object& object, Text& timeUI) : Component(object), timeUI(timeUI) {
  timeUI.text = "Time: 00 : 00 : 00";
}

void TimerRace::InitTime() {
  timerBool = true;
  timeTrans = {};
}

void TimerRace::ActUpdate() {
  timeTrans += game.FrameTime();
  timeUI.text = "Time: " + ClockText(timeTrans);
}

std::string ClockText(Seconds time) {
  // Adding 100 and dropping the first digit pads to two: 7 becomes 107, then "07".
  const auto twoDigits = [](long long value) { return std::to_string(100 + value).substr(1); };
  const long long milliseconds = std::llround(time.count() * 1000);
  return twoDigits(milliseconds / 60'000 % 60) + ":" + twoDigits(milliseconds / 1000 % 60) + ":" +
         twoDigits(milliseconds / 10 % 100);
}

}  // namespace morvane
