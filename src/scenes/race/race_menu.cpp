#include "scenes/race/race_widgets.h"

namespace morvane {
namespace {

using Choice = std::optional<std::string_view>;

/// Chance comes first.
constexpr auto choices = [] {
  std::array<Choice, raceCharacters.size() + 1> all{};
  std::ranges::copy(raceCharacters, all.begin() + 1);
  return all;
}();

std::string ButtonOf(Choice choice) { return std::string(choice.value_or("anyone")) + "Button"; }

void AddRunner(Object& menu, std::string name, std::string_view controller, Color color, float side) {
  const Placement corner = Placement::At({0.5f + 0.2f * side, 0.5f}, {140 * side, -20}, {260, 340});
  Animator& runner = AddAnimation(menu, std::move(name), {}, controller, corner);
  runner.SetFloat("Speed", 12);
  runner.object.Get<Image>().color = color;
  runner.object.scale.x = -side;
}

void AddCharacterButtons(Object& panel) {
  for (int place = 0; const Choice choice : choices) {
    const Vec2 position{84 * (static_cast<float>(place % 4) - 1.5f), place < 4 ? 44.0f : -38.0f};
    const std::string icon = choice ? "heads/" + std::string(*choice) : "ui/iconHelp";
    AddIconButton(panel, ButtonOf(choice), "ui/roundPurple", icon, Placement::Centred(position, {80, 80}));
    ++place;
  }
}

void Choose(GameManagerRace& manager, Choice chosen) {
  const Scene& scene = manager.scene;
  manager.chosenCharacter = chosen;
  for (const Choice choice : choices)
    scene.Get<Image>(ButtonOf(choice)).SetSprite(choice == chosen ? "ui/roundOrange" : "ui/roundPurple");
  if (chosen) scene.Get<Animator>("versusLeftImage").SetController(*chosen);
}

}  // namespace

void AddRaceMenu(Object& canvas) {
  Object& menu =
      AddImage(canvas, "backgroundVersusImage", "race/backdrop", Placement::Fill(), Image::Fit::Cover).object;
  AddRunner(menu, "versusLeftImage", "samurai", Color::Hex(0x5cf2f2), -1);
  AddRunner(menu, "versusRightImage", "footballer", Color::Hex(0xff6070), 1);
  AddAnimation(menu, "morvaneLogo", "ui/logo", "logoFloat", Placement::At(anchor::top, {0, -82}, {400, 146}));
  AddImage(menu, "raceTitle", "race/title", Placement::At(anchor::top, {0, -196}, {580, 123}));

  Object& panel =
      AddImage(menu, "menuPanelImage", "ui/panel", Placement::Centred({0, -92}, {430, 390})).object;
  AddNickField(panel, "nameInputField", Placement::Centred({0, 126}, {334, 68}));
  AddCharacterButtons(panel);
  AddTextButton(panel, "playButton", "ui/buttonGreen", "PLAY",
                Placement::At(anchor::bottom, {0, 46}, {260, 100}))
      .object.Add<Animator>("pulse");
  AddIconButton(menu, "homeButton", "ui/roundOrange", "ui/iconHome",
                Placement::At(anchor::topRight, {-64, -56}, {88, 88}));
}

void BindCharacterChoice(GameManagerRace& manager) {
  for (const Choice choice : choices) {
    manager.scene.Get<Button>(ButtonOf(choice))
        .OnClick(manager.scene.Get<AudioSource>("click1"), &AudioSource::Play)
        .OnClick([&manager, choice] { Choose(manager, choice); });
  }
  Choose(manager, std::nullopt);
}

}  // namespace morvane
