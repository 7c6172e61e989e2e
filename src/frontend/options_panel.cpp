/*
 * Builds the options panel and its quit question, and turns clicks and slider moves into changes
 * of volume, control mode, vibration and colours. Volumes go at once to the mixer through
 * MixLevels, and the control mode to the joystick, but both are stored only when Save is called.
 * Each of these changes ends in Changed, which tells the owner through onChange if it is set. The
 * panel and the quit dialog take turns: showing one hides the other.
 */
#include "frontend/options_panel.h"

#include <array>

#include "frontend/mix_levels.h"

namespace morvane {
namespace {

constexpr Vec2 iconSize{52, 52};
constexpr TextStyle label{.size = 30, .align = Align::Left};

/// An icon and a caption that start at `left`.
void AddLabel(Object& parent, const std::string& name, std::string_view icon, std::string caption,
              Vec2 left) {
  // The offsets are to the centres of the boxes. With left at -350 the icon spans -350 to -298,
  // and the caption starts at -286, since 139 less half of 150 is 64.
  AddImage(parent, name + "Icon", icon, Placement::Centred(left + Vec2{26, 0}, iconSize));
  AddText(parent, name + "Text", std::move(caption), Placement::Centred(left + Vec2{139, 0}, {150, 40}),
          label);
}

}  // namespace

OptionsPanel::OptionsPanel(Object& object, VirtualJoystick& joystick, AudioSource& click)
    : Component(object),
      joystick(joystick),
      click(click),
      panel(AddTitledPanel(object, "optionsPanelImage", "OPTIONS", Placement::Centred({0, -4}, {840, 610}))),
      quitDialog(AddTitledPanel(object, "quitImage", "QUIT?", Placement::Centred({}, {560, 320}))) {
  AddVolumes();
  AddControlModes();
  AddSwitches();
  AddTextButton(panel, "optionsBackButton", "ui/buttonGreen", "BACK",
                Placement::At(anchor::bottom, {0, 8}, {230, 80}));
  AddTextButton(panel, "menuButton", "ui/buttonRed", "MENU",
                Placement::At(anchor::bottom, {-240, 8}, {200, 80}))
      .OnClick(click, &AudioSource::Play)
      .OnClick(*this, &OptionsPanel::ActiveQuitMenu);
  // The two literals are joined at compile time, so MORVANE_VERSION has to be a string literal.
  AddText(panel, "version", "v" MORVANE_VERSION, Placement::At(anchor::bottomRight, {-124, 50}, {110, 26}),
          {.size = 20, .color = colors::white.Faded(0.6f), .align = Align::Right});
  AddQuitDialog();
  // Starts hidden, with the options and not the quit question in front.
  Close();
}

void OptionsPanel::AddVolumes() {
  const auto addRow = [&](const std::string& name, std::string_view icon, std::string caption,
                          float y) -> Slider& {
    AddLabel(panel, name, icon, std::move(caption), {-350, y});
    // Spans -130 to 330, just right of the caption, which ends at -136.
    return AddSlider(panel, name + "Slider", Placement::Centred({100, y}, {460, 66}), Mixer::silence, 0);
  };
  Slider& music = addRow("optionsMusic", "ui/iconMusic", "MUSIC", 204);
  Slider& sound = addRow("optionsSound", "ui/iconSound", "SOUND", 132);
  volumes = object.Add<MixLevels>(music, sound);
  for (Slider* slider : {&music, &sound}) {
    // The MixLevels constructor has already bound its own callback, which is moved into act and
    // called first, so the mixer has the new level before onChange runs. Wrapping any earlier
    // would be undone, since that constructor sets the callback anew.
    slider->onValueChanged = [this, act = std::move(slider->onValueChanged)](float value) {
      act(value);
      Changed();
    };
  }
}

void OptionsPanel::AddControlModes() {
  AddLabel(panel, "optionsControlsMode", "hud/joystickKnob", "CONTROLS", {-350, 10});
  constexpr std::array captions{"Swipe", "Fixed stick", "Floating stick"};
  for (int number = 1; number <= std::ssize(captions); ++number) {
    const std::string digit = std::to_string(number);
    const auto mode = VirtualJoystick::Mode{number};
    // Puts the buttons at x = -64, 102 and 268, which leaves gaps of 16 between buttons 150 wide.
    const Vec2 position{-230 + 166.0f * static_cast<float>(number), 18};
    Button& button = AddButton(panel, "OptionsControl" + digit, "hud/mode" + digit + "Off",
                               Placement::Centred(position, {150, 120}));
    // The mode is captured by value, because the loop's variables are gone when the click comes.
    button.OnClick(click, &AudioSource::Play).OnClick([this, mode] {
      joystick.ControlMode(mode);
      Changed();
    });
    AddText(button.object, button.object.name + "Text", captions[number - 1],
            Placement::At(anchor::bottom, {0, -16}, {150, 28}), {.size = 23});
  }
}

void OptionsPanel::AddSwitches() {
  constexpr float y = -146;
  constexpr Vec2 size{116, 66};
  AddLabel(panel, "optionsVibration", "ui/iconVibration", "VIBRATION", {-350, y});
  AddButton(panel, "optionsVibrationButton", "ui/toggleOn", Placement::Centred({-72, y}, size))
      .OnClick(*this, &OptionsPanel::ActiveVibration);

  // The group lets Open show or hide the label and the switch together.
  Object& colours = AddGroup(panel, "optionsColours");
  AddLabel(colours, "optionsColours", "hud/iconColours", "COLOURS", {30, y});
  AddButton(colours, "optionsColoursButton", "ui/toggleOn", Placement::Centred({290, y}, size))
      .OnClick(*this, &OptionsPanel::ActiveColours);
}

void OptionsPanel::AddQuitDialog() {
  AddImage(quitDialog, "quitPicture", "hud/farewell", Placement::Centred({-140, 10}, {170, 170}));
  AddText(quitDialog, "quitText", "Leave the game and go back to the menu?",
          Placement::Centred({90, 10}, {270, 150}), {.size = 32, .wrap = true});
  AddTextButton(quitDialog, "quitYesButton", "ui/buttonRed", "YES",
                Placement::At(anchor::bottom, {-110, 8}, {190, 80}));
  AddTextButton(quitDialog, "quitNoButton", "ui/buttonGreen", "NO",
                Placement::At(anchor::bottom, {110, 8}, {190, 80}))
      .OnClick(click, &AudioSource::Play)
      .OnClick(*this, &OptionsPanel::DissableQuitMenu);
}

void OptionsPanel::Open(Offers offers) {
  Show(object);
  Show(scene.Get("optionsColours"), offers.colours);
  Show(scene.Get("menuButton"), offers.menu);
  ShowSwitches();
}

void OptionsPanel::Close() {
  Hide(object);
  // Brings the options back in front, so a panel closed on the quit question does not open on it
  // next time.
  DissableQuitMenu();
}

void OptionsPanel::Save() {
  volumes->SaveAudioState();
  joystick.SaveControlMode();
}

void OptionsPanel::ActiveQuitMenu() {
  Hide(panel);
  Show(quitDialog);
}

void OptionsPanel::DissableQuitMenu() {
  Hide(quitDialog);
  Show(panel);
}

void OptionsPanel::Toggle(bool& option) {
  click.Play();
  Set(option, !option);
}

// The faces are redrawn before onChange runs, so a listener finds the flag and its picture in
// step.
void OptionsPanel::Set(bool& option, bool on) {
  option = on;
  ShowSwitches();
  Changed();
}

void OptionsPanel::Changed() {
  if (onChange) onChange();
}

void OptionsPanel::ShowSwitches() {
  const auto face = [](bool on) { return on ? "ui/toggleOn" : "ui/toggleOff"; };
  // Finds the buttons by the names that AddSwitches gave them, so a rename has to be made in both
  // places.
  scene.Get<Image>("optionsVibrationButton").SetSprite(face(vibrationIsActive));
  scene.Get<Image>("optionsColoursButton").SetSprite(face(coloursIsActive));
}

}  // namespace morvane
