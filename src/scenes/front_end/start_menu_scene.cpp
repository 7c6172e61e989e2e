/*
 * Builds the start menu: the choice of modes, the maps, the tutorials, the volumes, the card album
 * and the loading picture. The Add functions create widgets, and their order on the canvas decides
 * what lies in front. The menu component is then constructed from references to those widgets, and
 * the Bind functions connect the buttons to it last, finding them by name. Screens that open on
 * demand, such as dialogs and the loading picture, are built here too but hidden.
 */
#include "frontend/aplication_manager.h"
#include "frontend/cards/cards_control.h"
#include "frontend/dialog.h"
#include "frontend/gc_manual_control.h"
#include "frontend/mix_levels.h"
#include "frontend/services/game_services_panel.h"
#include "platform/game.h"
#include "scenes/front_end/album_widgets.h"
#include "scenes/front_end/front_end_scenes.h"
#include "scenes/front_end/night.h"
#include "shared/widgets.h"

namespace morvane {
namespace {

using Menu = MorvaneStartMenuManager;

// What sets one mode's button and tutorial apart from another's. The names serve twice, to create
// the buttons and to find them in BindScreens, and x is the middle of the mode's button.
struct ModeLook {
  Menu::Mode mode;
  const char *button, *face, *infoButton;
  const char *title, *lesson, *quitButton;
  float x;
};

// A further mode needs more than an entry here: BuildStartMenu calls AddTutorial for the three by
// index, and BindScreens connects each mode button by its own name.
constexpr std::array<ModeLook, 3> modeLooks{{
    {Menu::Mode::Morvane, "morvaneModeButton", "menu/modeClassic", "morvaneInfoButton", "CLASSIC",
     "tutorialClassic", "quitMorvaneInfoButton", -310},
    {Menu::Mode::Race, "morvaneRaceModeButton", "menu/modeRace", "raceInfoButton", "RACE", "tutorialRace",
     "quitRaceInfoButton", 0},
    {Menu::Mode::Domination, "morvaneDominationButton", "menu/modeDomination", "dominationInfoButton",
     "DOMINATION", "tutorialDomination", "quitDominationInfoButton", 310},
}};

// Height of the foot's buttons above the bottom edge.
constexpr float footY = 52;
constexpr Vec2 roundSize{84, 84};

/// The click that starts a match must ring on after the menu has gone.
AudioSource& LastingClick(Game& game) {
  // Looks for the sound first, because the lasting scene keeps it between visits to the menu, and
  // adding it blindly would leave one more there each time.
  Object* known = game.LastingScene().Find("Click");
  return known ? known->Get<AudioSource>() : AddSound(game.LastingScene(), "Click");
}

Object& AddModes(Object& canvas) {
  Object& modes = AddGroup(canvas, "modes");
  AddAnimation(modes, "logo", "ui/logo", "logoFloat", Placement::Centred({0, 228}, {620, 220}));
  // The buttons are 292 wide and 310 apart, which leaves 18 between neighbours.
  for (const ModeLook& look : modeLooks)
    AddButton(modes, look.button, look.face, Placement::Centred({look.x, -72}, {292, 360}));
  return modes;
}

// A group apart from the modes, so that the menu can show or hide either without the other.
Object& AddInfoButtons(Object& canvas) {
  Object& group = AddGroup(canvas, "infoButtons");
  for (const ModeLook& look : modeLooks) {
    // Sits inside the upper right corner of the mode's button. For classic the middle is at -310 +
    // 110 = -200, so its right edge, at -164, meets the button's own at -310 + 146.
    AddIconButton(group, look.infoButton, "ui/roundPurple", "ui/iconHelp",
                  Placement::Centred({look.x + 110, 68}, {72, 72}));
  }
  return group;
}

Menu::Tutorial AddTutorial(Object& canvas, const ModeLook& look) {
  const Dialog dialog = AddDialog(canvas, look.lesson, look.title, {920, 610}, look.quitButton);
  // One lesson name serves for the dialog, the picture and the controller: "tutorialRace" is drawn
  // from "menu/tutorialRace".
  Animator& animator = AddAnimation(dialog.panel, "lesson", std::string("menu/") + look.lesson, look.lesson,
                                    Placement::Centred({0, -8}, {840, 500}));
  // Keeps the lesson from playing behind a hidden veil. The menu receives the animator together
  // with the veil, and the lesson stays still until it is enabled.
  animator.enabled = false;
  Hide(dialog.veil);
  return {dialog.veil, animator};
}

// The parts of the map screen that the menu needs in order to show a chosen map.
struct MapScreen {
  Object& group;
  std::array<Image*, mapChoices.size()> images;
  Image& picture;
  Text& title;
};

/// The row of thumbnails under the chosen map's panel.
std::array<Image*, mapChoices.size()> AddMapButtons(Object& maps) {
  std::array<Image*, mapChoices.size()> images{};
  // A row of seven is centred: it runs from -393 to -393 + 6 * 131 = 393. With another number of
  // maps this start must change as well.
  float x = -393;
  for (std::size_t map = 0; map < mapChoices.size(); ++map, x += 131) {
    const MapChoice& choice = mapChoices[map];
    Object& button = AddButton(maps, std::string(choice.button), choice.thumbnail,
                               Placement::Centred({x, -164}, {120, 124}))
                         .object;
    AddText(button, button.name + "Text", std::string(choice.label),
            Placement::At(anchor::bottom, {0, -14}, {126, 28}), {.size = 23, .color = choice.textColor});
    // An image has the same index as its map in mapChoices, the index that BindScreens passes to
    // ActiveMap.
    images[map] = &button.Get<Image>();
  }
  return images;
}

MapScreen AddMapScreen(Object& canvas) {
  Object& maps = AddGroup(canvas, "maps");
  // Added first, so it dims the night behind the screen but not the buttons on it.
  AddImage(maps, "mapsShade", {}, Placement::Fill()).color = colors::ink.Faded(0.45f);
  AddIconButton(maps, "mapsBackButton", "ui/roundRed", "ui/iconBack",
                Placement::At(anchor::topLeft, {52, -52}, roundSize));

  // The whole panel is the button that starts the map; the green PLAY on it is an animated picture
  // with no handler of its own. The panel opens with the first map's sprite.
  Object& start =
      AddButton(maps, "startMapButton", mapChoices[0].panelSprite, Placement::Centred({0, 112}, {760, 400}))
          .object;
  Object& banner =
      AddImage(start, "startMapBanner", "ui/banner", Placement::At(anchor::top, {0, -8}, {520, 100})).object;
  // Left blank, as the title depends on the chosen map; the menu gets it as startMapText.
  Text& title = AddText(banner, "startMapText", "", {{0, 0.24f}, {1, 0.92f}, {}, {-120, 0}},
                        {.size = 40, .face = Typeface::Title});
  Object& play = AddAnimation(start, "play", "ui/buttonGreen", "pulse",
                              Placement::At(anchor::bottomRight, {-112, 50}, {230, 88}))
                     .object;
  AddImage(play, "playIcon", "ui/iconPlay", Placement::At(anchor::left, {50, 5}, {50, 50}));
  AddText(play, "playText", "PLAY", Placement::Centred({26, 5}, {130, 60}), {.size = 44});

  return {maps, AddMapButtons(maps), start.Get<Image>(), title};
}

/// Closing it without saving puts the sliders and the mixer back as they were stored.
void AddVolumesDialog(Object& canvas, Button& open, AudioSource& click) {
  const Dialog dialog = AddDialog(canvas, "volumesView", "VOLUME", {600, 400}, "closeVolumesButton");
  MixLevels& levels = AddVolumeSliders(dialog.panel, Placement::Centred({0, 40}, {480, 170}));
  Button& save = AddTextButton(dialog.panel, "saveVolumesButton", "ui/buttonGreen", "SAVE",
                               Placement::Centred({0, -108}, {220, 80}));
  Hide(dialog.veil);
  // The capture binds to the veil object itself, not to the local Dialog, which is gone by the
  // time of a click.
  open.OnClick([&view = dialog.veil] { Show(view); });
  save.OnClick(levels, &MixLevels::SaveAudioState);
  dialog.close.OnClick(levels, &MixLevels::LoadAudioState);
  // Both ways out click and hide the dialog. These handlers are added after the button's own,
  // which has by then saved or reloaded the levels.
  for (Button* leave : {&save, &dialog.close})
    leave->OnClick(click, &AudioSource::Play).OnClick([&view = dialog.veil] { Hide(view); });
}

/// The services, the social page and the volumes, in the bottom corners.
void AddCornerButtons(Object& foot, AudioSource& click) {
  Scene& scene = foot.scene;
  // Returns the button with its click sound already bound, so callers chain on just the action.
  // Buttons stand 94 apart and are 84 wide, so 10 stays free between the two in a corner.
  const auto add = [&](const char* name, const char* icon, Vec2 corner, float x) -> Button& {
    return AddIconButton(foot, name, "ui/roundPurple", icon, Placement::At(corner, {x, footY}, roundSize))
        .OnClick(click, &AudioSource::Play);
  };
  auto& services = scene.Create("GameServicesPanel").Add<GameServicesPanel>();
  auto& links = scene.Create("AplicationManager").Add<AplicationManager>();
  add("achievementsButton", "ui/iconAchievements", anchor::bottomLeft, 56)
      .OnClick(services, &GameServicesPanel::ShowAchievements);
  add("leaderboardButton", "ui/iconRanking", anchor::bottomLeft, 150)
      .OnClick(services, &GameServicesPanel::OpenLeaderBoards);
  add("faceBookButton", "ui/iconSocial", anchor::bottomRight, -150)
      .OnClick(links, &AplicationManager::OpenFaceBook);
  // The dialog goes on the canvas and not into the foot, so that it covers the menu built so far
  // and does not vanish with the foot.
  AddVolumesDialog(scene.Canvas(), add("volumesButton", "ui/iconSound", anchor::bottomRight, -56), click);
}

void AddCardsButton(Object& foot) {
  // Placed at the middle of the bottom edge, between the two pairs of corner buttons.
  Object& button = AddButton(foot, "cardsMenuButton", "ui/buttonOrange",
                             Placement::At(anchor::bottom, {0, footY}, {250, 82}))
                       .object;
  AddImage(button, "cardsIcon", "ui/iconCards", Placement::At(anchor::left, {52, 5}, {58, 58}));
  AddText(button, "cardsText", "CARDS", Placement::Centred({30, 5}, {140, 56}), {.size = 40});
}

Object& AddLoading(Object& canvas) {
  Object& loading =
      AddImage(canvas, "loadingImage", "splash/dusk", Placement::Fill(), Image::Fit::Stretch).object;
  // Stops clicks from reaching the menu underneath while a scene loads, so that a second choice
  // cannot be made.
  loading.Get<RectTransform>().blocksPointer = true;
  AddImage(loading, "loadingLogo", "ui/logo", Placement::Centred({0, 205}, {560, 200}));
  AddAnimation(loading, "loadingChase", "menu/chase", "chaseRun", Placement::Centred({0, -55}, {726, 275}));
  AddText(loading, "loadText", "LOADING...", Placement::Centred({0, -265}, {500, 70}),
          {.size = 52, .face = Typeface::Title});
  // Ready but out of sight until the menu, which holds it as loadingImage, shows it.
  Hide(loading);
  return loading;
}

// Needs the widgets and the menu to exist, since it looks buttons up by name and its handlers keep
// a reference to the menu.
void BindScreens(Menu& menu) {
  const auto button = [&](std::string_view name) -> Button& { return menu.scene.Get<Button>(name); };
  // Binds the click sound before the action. The race, domination, start and cards buttons are
  // bound without it here.
  const auto clicking = [&](std::string_view name) -> Button& {
    return button(name).OnClick(menu, &Menu::PlayClick);
  };

  clicking("morvaneModeButton").OnClick(menu, &Menu::ActiveMorvaneMode);
  button("morvaneRaceModeButton").OnClick(menu, &Menu::LoadRaceMode);
  button("morvaneDominationButton").OnClick(menu, &Menu::LoadDomination);
  for (const ModeLook& look : modeLooks) {
    // The mode is copied into the handler, which runs long after this loop.
    clicking(look.infoButton).OnClick([&menu, mode = look.mode] { menu.ActiveTuto(mode); });
    clicking(look.quitButton).OnClick([&menu, mode = look.mode] { menu.DissableTuto(mode); });
  }
  for (std::size_t map = 0; map < mapChoices.size(); ++map) {
    // The index must be copied: a reference to the loop's counter would dangle by the time of a
    // click.
    clicking(mapChoices[map].button).OnClick([&menu, map] { menu.ActiveMap(map); });
  }
  button("startMapButton").OnClick(menu, &Menu::LoadSelectedMap);
  clicking("mapsBackButton").OnClick(menu, &Menu::ActiveModes);
  // Puts the hint arrow away first, then opens the album it points to.
  button("cardsMenuButton").OnClick(menu, &Menu::DissableArrowButton).OnClick(menu, &Menu::ActiveMenuCards);
}

}  // namespace

void BuildStartMenu(Scene& scene) {
  // Fetched before the widgets, because the corner buttons, the album and the menu all share this
  // one source.
  AudioSource& click = LastingClick(scene.game);
  // Unlike the click, the music and the ambience belong to the menu's own scene.
  AddSound(scene, "MusicMenu").Play();
  AddSound(scene, "AmbienceMenu").Play();

  // From back to front.
  Object& canvas = scene.Canvas();
  AddNight(canvas, "fogDrift");
  Object& modes = AddModes(canvas);
  Object& infoButtons = AddInfoButtons(canvas);
  const MapScreen maps = AddMapScreen(canvas);
  Object& foot = AddGroup(canvas, "foot");
  AddCardsButton(foot);
  Animator& arrow = AddAnimation(foot, "arrowButtonImage", "menu/hintArrow", "arrowNudge",
                                 Placement::At(anchor::bottom, {176, footY + 2}, {84, 76}));
  AddCornerButtons(foot, click);
  // In the order of modeLooks, and added after the foot, so an open tutorial covers the corner
  // buttons.
  const std::array tutorials{AddTutorial(canvas, modeLooks[0]), AddTutorial(canvas, modeLooks[1]),
                             AddTutorial(canvas, modeLooks[2])};
  const CardAlbum::Widgets album = AddAlbum(canvas, foot, click);
  // Last on the canvas, so that it hides all the rest when shown.
  Object& loading = AddLoading(canvas);

  Object& manager = scene.Create("MorvaneStartMenuManager");
  // The menu takes references to its widgets, so they have to be complete by now.
  Menu& menu = manager.Add<Menu>(Menu::Widgets{.modes = modes,
                                               .infoButtons = infoButtons,
                                               .tutorials = tutorials,
                                               .maps = maps.group,
                                               .mapImages = maps.images,
                                               .startMapImage = maps.picture,
                                               .startMapText = maps.title,
                                               .arrowButtonAnimator = arrow,
                                               .loadingImage = loading,
                                               .click = click},
                                 album);
  manager.Add<CardsControl>();
  manager.Add<StartMenuCards>();
  manager.Add<GCManualControl>();
  // The handlers come last, once the menu they call is there.
  BindScreens(menu);
  BindAlbum(menu, album);
}

}  // namespace morvane
