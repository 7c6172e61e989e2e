#pragma once

#include "shared/virtual_joystick.h"
#include "shared/widgets.h"

namespace morvane {

class MixLevels;

/// The options of a match or a race, and their quit dialog. It builds its widgets into its object, which
/// should be a veil, and works them all but "optionsBackButton" and "quitYesButton": its owner binds those.
class OptionsPanel : public Component {
 public:
  OptionsPanel(Object& object, VirtualJoystick& joystick, AudioSource& click);

  struct Offers {
    bool colours = true;
    /// The way out, through the quit dialog.
    bool menu = true;
  };
  void Open(Offers offers);
  void Close();
  /// Stores the volumes and the control mode.
  void Save();

  void ActiveQuitMenu();
  void DissableQuitMenu();

  void ActiveVibration() { Toggle(vibrationIsActive); }
  void ActiveColours() { Toggle(coloursIsActive); }
  void DissableVibration() { Set(vibrationIsActive, false); }
  void DissableColours() { Set(coloursIsActive, false); }

  /// Runs after each change of an option, for the owner to store it: the panel cannot cancel a change, so
  /// whatever way the player leaves by, the change stands.
  std::function<void()> onChange;

  bool vibrationIsActive = true;
  /// Whether the colour-cycle hint is shown.
  bool coloursIsActive = true;

 private:
  void AddVolumes();
  void AddControlModes();
  void AddSwitches();
  void AddQuitDialog();
  void Toggle(bool& option);
  void Set(bool& option, bool on);
  void ShowSwitches();
  void Changed();

  VirtualJoystick& joystick;
  AudioSource& click;
  Object& panel;
  Object& quitDialog;
  Handle<MixLevels> volumes;
};

}  // namespace morvane
