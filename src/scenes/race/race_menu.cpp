/*
 * Lays out the start menu of the race as children of one backdrop: a runner on each side, the logo
 * and title at the top, and a panel with the name field and PLAY. Nothing is bound here; BuildRace
 * finds the widgets by name and so has to add the menu before it binds buttons.
 */
#include "scenes/race/race_widgets.h"

namespace morvane {
namespace {

// A side of -1 means left and 1 means right. It sets the anchor, at 20% or 80% of the width, moves
// the runner 60 further out, and mirrors the right one by giving it a scale.x of -1.
void AddRunner(Object& menu, std::string name, std::string_view controller, Color color, float side) {
  // Mostly in proportion to the width, so that a narrow screen keeps them clear of the panel.
  const Placement corner = Placement::At({0.5f + 0.3f * side, 0.5f}, {60 * side, -16}, {240, 314});
  Animator& runner = AddAnimation(menu, std::move(name), {}, controller, corner);
  runner.SetFloat("Speed", 12);
  runner.object.Get<Image>().color = color;
  runner.object.scale.x = -side;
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
      AddImage(menu, "menuPanelImage", "ui/panel", Placement::Centred({0, -76}, {430, 340})).object;
  AddImage(panel, "raceTrophy", "race/trophy", Placement::Centred({0, 88}, {300, 150}));
  AddNickField(panel, "nameInputField", Placement::Centred({0, -26}, {334, 68}));
  AddTextButton(panel, "playButton", "ui/buttonGreen", "PLAY",
                Placement::At(anchor::bottom, {0, 36}, {260, 100}))
      .object.Add<Animator>("pulse");
  AddIconButton(menu, "homeButton", "ui/roundOrange", "ui/iconHome",
                Placement::At(anchor::topRight, {-64, -56}, {88, 88}));
}

}  // namespace morvane
