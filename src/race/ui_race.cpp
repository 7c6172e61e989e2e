/*
 * Copies the racer's x position to the progress slider, and its colour to the slider's fill and
 * the joystick, at the pace its poll sets.
 */
#include "race/ui_race.h"

namespace morvane {

UIRace::UIRace(Object& object, const Racer& zombieMain)
    : HudCore(object),
      zombieMain(zombieMain),
      raceSlider(scene.Get<Slider>("RaceProgresUI")),
      sliderImage(scene.Get<Image>("RaceFill")),
      joystickImage(scene.Get<Image>("Joystick")),
      joystickStick(scene.Get<Image>("JoystickImage")) {}

void UIRace::OnStep() {
  if (!comunication.Due(Now())) return;
  UpdateRaceSlider();
  UpdateJoystick();
}

void UIRace::UpdateRaceSlider() {
  raceSlider.SetValue(zombieMain.posX);
  sliderImage.color = zombieMain.zombieColor;
}

}  // namespace morvane
