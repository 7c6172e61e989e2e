#pragma once

#include "race/game_manager_race.h"
#include "race/racers/player_controller.h"

namespace morvane {

/// The hidden group "hud": all that is shown from Play on, the podium included.
Joystick& AddRaceHud(Object& canvas, Band progress);
/// The start menu, as the children of "backgroundVersusImage".
void AddRaceMenu(Object& canvas);

}  // namespace morvane
