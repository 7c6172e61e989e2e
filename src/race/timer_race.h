#pragma once

#include "platform/ui/text.h"

namespace morvane {

/// The race clock, in game time.
class TimerRace : public Component {
 public:
  TimerRace(Object& object, Text& timeUI);

  void InitTime();
  void ActUpdate();

  void OnFrame() override {
    if (timerBool) ActUpdate();
  }

  bool timerBool = false;

 private:
  Text& timeUI;
  Seconds timeTrans{};
};

/// Minutes, seconds and hundredths, as in "01:23:45".
std::string ClockText(Seconds time);

}  // namespace morvane
