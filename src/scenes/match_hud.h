#pragma once

#include "shared/virtual_joystick.h"

namespace morvane {

/// Lays out the group "hud", with all that is shown during a match. It is hidden until Play.
VirtualJoystick& AddMatchHud(Object& canvas);

}  // namespace morvane
