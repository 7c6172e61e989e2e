#include "shared/virtual_joystick.h"

#include <utility>

#include "platform/game.h"
#include "shared/store_keys.h"

namespace morvane {
namespace {

constexpr int modeCount = 3;
constexpr Vec2 fixedPosition{150, 145}, fixedAreaSize{290, 290};

}  // namespace

VirtualJoystick::VirtualJoystick(Object& object, Seconds contolCheckTime)
    : JoystickCore(object), controlCheck{contolCheckTime} {
  LoadControlMode();
}

void VirtualJoystick::ControlMode(Mode to) {
  // A swipe's lasting direction must not outlive its mode.
  if (std::exchange(mode, to) != to) JoystickCore::Release(true);
  if (mode != Mode::Floating) {
    Show(object, mode == Mode::Fixed);
    base.position = fixedPosition;
  }
  joystickArea.Place(mode == Mode::Fixed ? Placement::At(anchor::bottomLeft, fixedPosition, fixedAreaSize)
                                         : Placement::Fill());
  for (int number = 1; number <= modeCount; ++number) {
    const std::string digit = std::to_string(number);
    scene.Get<Image>("OptionsControl" + digit)
        .SetSprite("hud/mode" + digit + (Mode{number} == mode ? "On" : "Off"));
  }
}

void VirtualJoystick::LoadControlMode() {
  const int stored = game.store.Get(keys::savedControlMode);
  if (stored >= 1 && stored <= modeCount) mode = Mode{stored};
}

void VirtualJoystick::SaveControlMode() { game.store.Set(keys::savedControlMode, static_cast<int>(mode)); }

void VirtualJoystick::OnFrame() {
  if (controlCheck.Due(Now())) ControlMode(mode);
}

void VirtualJoystick::Press(Vec2 position) {
  JoystickCore::Press(position);
  Show(object, mode != Mode::Swipe);
  if (mode != Mode::Fixed) return;
  // The fixed stick is measured from its own centre, so a thumb that lands off its centre steers at once
  // rather than at its first move, which a steady thumb or a held mouse button may never make.
  origin = fixedPosition;
  Drag(position);
}

void VirtualJoystick::Release(bool cancelled) {
  if (mode != Mode::Swipe || cancelled) Deflect({});
  Show(object, mode == Mode::Fixed);
}

}  // namespace morvane
