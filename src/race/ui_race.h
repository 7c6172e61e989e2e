/*
 * Joins one racer to the widgets that show its progress and colour.
 */
#pragma once

#include "race/racers/racer.h"
#include "shared/hud/hud_core.h"

namespace morvane {

/// The player's display, with the race's progress bar.
class UIRace : public HudCore {
 public:
  UIRace(Object& object, const Racer& zombieMain);

  void UpdateRaceSlider();
  void UpdateJoystick() { joystickImage.color = joystickStick.color = zombieMain.zombieColor; }

  void OnStep() override;

 private:
  // Held by reference, so the racer must outlive this display.
  const Racer& zombieMain;
  Slider& raceSlider;
  Image& sliderImage;
  Image& joystickImage;
  Image& joystickStick;
  // Gates OnStep to about two refreshes a second.
  Poll comunication{0.5s};
};

}  // namespace morvane
