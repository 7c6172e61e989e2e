/*
 * Builds the menu that precedes an arena match: the face-off picture, the controls over it, the
 * options button, and the tutorial on top. The controls and the tutorial start hidden, while the
 * face-off is visible at once. Nothing is bound here; BuildMatchInterface finds the buttons by
 * name afterwards, so renaming one means changing both places. Fighters and their choice buttons
 * use the same corner helpers and so stay in one column.
 */
#include "scenes/versus_menu.h"

#include "shared/widgets.h"

namespace morvane {
namespace {

// The two corners of the ring. They move apart with the screen's width, but less than its edges do.
Placement LeftCorner(float y, Vec2 size) { return Placement::At({0.3f, 0.5f}, {-128, y}, size); }
// On a screen 1280 wide this lies 0.2 * 1280 + 128 = 384 right of the centre, and at 1600 wide it
// lies at 448: the corner has moved by 64 while the edge has moved by 160.
Placement RightCorner(float y, Vec2 size) { return Placement::At({0.7f, 0.5f}, {128, y}, size); }

/// A round button's place in the row that starts from a top corner.
Placement InRow(Vec2 corner, float place) {
  // Places count inwards from the corner, at 48, 126 and 204. The step of 78 leaves 4 between
  // buttons 74 wide. A corner other than the top left is taken as a right one, and x is negated.
  const float x = 48 + 78 * place;
  return Placement::At(corner, {corner == anchor::topLeft ? x : -x, -50}, {74, 74});
}

// Three nested objects keep the movements apart: the outer one holds the place and the mirroring,
// the middle one plays the entrance, and the inner one breathes. The outer one is returned, so the
// caller can flip the fighter without touching either clip.
Object& AddFighter(Object& parent, const std::string& name, std::string_view sprite, Color color,
                   const Placement& corner) {
  Object& fighter = AddGroup(parent, name, corner);
  Object& entrance = AddGroup(fighter, name + "Entrance");
  entrance.Add<Animator>("fighterEnters");
  AddAnimation(entrance, name + "Figure", sprite, "breathe", Placement::Fill()).object.Get<Image>().color =
      color;
  return fighter;
}

void AddFaceOff(Object& canvas, const MapFlags& map, std::string_view place) {
  // The place is part of the picture's name: "Candy" shows "versus/backdropCandy", so a new arena
  // needs a picture named in this way.
  Object& show = AddImage(canvas, "menuVersus", "versus/backdrop" + std::string(place), Placement::Fill(),
                          Image::Fit::Cover)
                     .object;
  if (map.piratesMap) {
    AddAnimation(show, "SurfMenu", "versus/surf", "surfRoll",
                 Placement::At(anchor::bottom, {0, 50}, {1900, 150}));
  }
  AddAnimation(show, "menuVersusLightning", "versus/versus", "versusLightning",
               Placement::Centred({0, 40}, {560, 480}));
  constexpr Vec2 fighterSize{345, 400};
  AddFighter(show, "menuVersusLeft", "versus/spookid", Color::Hex(0x5cf2f2), LeftCorner(0, fighterSize));
  AddFighter(show, "menuVersusRight", "versus/booGirl", Color::Hex(0xff6070), RightCorner(0, fighterSize))
      .scale.x = -1;
  // The flag is tested in the loop's condition, so on other maps the body does not run. The three
  // columns are centred at -560, 0 and 560 and join without a gap, 1680 wide in all. Skipping 1.7,
  // 3.4 and 5.1 seconds into the clip keeps them from falling in step.
  for (int drift = 1; map.snowMap && drift <= 3; ++drift) {
    const Placement column = Placement::Centred({560.0f * static_cast<float>(drift - 2), 0}, {560, 720});
    AddAnimation(show, "MenuSnow" + std::to_string(drift), "versus/snow", "snowFall", column)
        .Skip(drift * 1.7s);
  }
}

void AddPlayPanel(Object& controls) {
  Object& panel =
      AddImage(controls, "menuPanelImage", "ui/panel", Placement::At(anchor::bottom, {0, 160}, {410, 230}))
          .object;
  // The name's widgets have a group of their own, so they can be hidden while PLAY stays.
  Object& nick = AddGroup(panel, "nick");
  AddText(nick, "nameText", "YOUR NICK", Placement::Centred({0, 64}, {240, 32}),
          {.size = 26, .color = colors::gold});
  AddNickField(nick, "nameInput", Placement::Centred({0, 10}, {330, 70}));
  AddAnimation(nick, "nickHand", "ui/pointingHand", "bob", Placement::Centred({158, -26}, {56, 72}))
      .object.rotation = 30;
  AddTextButton(panel, "playButton", "ui/buttonGreen", "PLAY",
                Placement::At(anchor::bottom, {0, 22}, {260, 100}))
      .object.Add<Animator>("pulse");
}

void AddCornerButtons(Object& controls) {
  AddIconButton(controls, "morvaneMenuButton", "ui/roundOrange", "ui/iconHome", InRow(anchor::topLeft, 0));
  // Place 1 of this row is left free for the options button, which AddVersusMenu adds outside the
  // controls.
  AddIconButton(controls, "tutoButton", "ui/roundGreen", "ui/iconHelp", InRow(anchor::topLeft, 2));
  AddIconButton(controls, "faceBookButton", "ui/roundPurple", "ui/iconSocial", InRow(anchor::topRight, 0));
  // These two can be shown or hidden together. Their places continue the row begun by the button
  // before them.
  Object& services = AddGroup(controls, "servicesButtons");
  AddIconButton(services, "achievementsButton", "ui/roundOrange", "ui/iconAchievements",
                InRow(anchor::topRight, 1));
  AddIconButton(services, "rankingButton", "ui/roundOrange", "ui/iconRanking", InRow(anchor::topRight, 2));
}

void AddControls(Object& canvas) {
  Object& controls = AddGroup(canvas, "menuControls");
  controls.Add<Animator>("menuVersus");
  AddAnimation(controls, "morvaneLogo", "ui/logo", "logoFloat",
               Placement::At(anchor::top, {0, -100}, {460, 170}));
  AddPlayPanel(controls);
  Object& characters = AddGroup(controls, "characterButtons");
  constexpr Vec2 plaque{220, 100};
  // The plaque sits just below its fighter: a figure 400 high around 0 ends at -200, and a plaque
  // 100 high around -268 starts at -218.
  AddButton(characters, "spookidButton", "versus/chooseSpookid", LeftCorner(-268, plaque))
      .object.Add<Animator>("choice");
  AddButton(characters, "boogirlButton", "versus/chooseBooGirl", RightCorner(-268, plaque))
      .object.Add<Animator>("choice");
  AddCornerButtons(controls);
  // Hiding the group takes PLAY, the choices and the corner buttons out of sight in one step.
  Hide(controls);
}

void AddTutorial(Object& canvas) {
  Object& tutorial = AddVeil(canvas, "tutorial");
  Object& panel =
      AddTitledPanel(tutorial, "tutoPanel", "HOW TO PLAY", Placement::Centred({0, -4}, {900, 610}));
  AddImage(panel, "tutoImage", "hud/tutorial1", Placement::Centred({0, -2}, {820, 480}));
  AddText(panel, "tutoPageNumber", "", Placement::At(anchor::bottom, {0, 62}, {120, 32}), {.size = 26});
  AddTextButton(panel, "tutoNextButton", "ui/buttonGreen", "NEXT",
                Placement::At(anchor::bottomRight, {-180, 8}, {210, 80}));
  Hide(tutorial);
}

}  // namespace

void AddVersusMenu(Object& canvas, const MapFlags& map, std::string_view place) {
  AddFaceOff(canvas, map, place);
  AddControls(canvas);
  // It stays for the match, so it is no part of the controls.
  AddIconButton(canvas, "optionsButton", "ui/roundPurple", "ui/iconOptions", InRow(anchor::topLeft, 1));
  // Added last, so that its veil also covers the options button.
  AddTutorial(canvas);
}

}  // namespace morvane
