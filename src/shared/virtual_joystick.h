#pragma once

#include "shared/joystick_core.h"

namespace morvane {

/// The joystick with the three control modes of the options panel.
class VirtualJoystick : public JoystickCore {
 public:
  enum class Mode {
    /// Unseen. The zombie keeps going the way of the last swipe.
    Swipe = 1,
    /// Always shown, in the corner.
    Fixed,
    /// Shown wherever the finger lands.
    Floating
  };

  explicit VirtualJoystick(Object& object, Seconds contolCheckTime = 0.5s);

  /// Switches to the mode and lays it out.
  void ControlMode(Mode to);
  void LoadControlMode();
  void SaveControlMode();

  void OnStart() override { ControlMode(mode); }
  void OnFrame() override;

 private:
  void Press(Vec2 position) override;
  void Release(bool cancelled) override;

  Mode mode = Mode::Floating;
  Poll controlCheck;
};

/// A joystick that always floats.
class VirtualJoystickHouse : public JoystickCore {
 public:
  using JoystickCore::JoystickCore;
};

}  // namespace morvane
