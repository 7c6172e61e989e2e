/*
 * Puts together what lies over an arena and connects the buttons to the objects that answer them.
 * Sounds, HUD, versus menu and options panel come first, because the bindings look widgets up by
 * name; then "GameManager" gets its components, and only after that are clicks bound. The play
 * button is bound apart from the others, since it carries the caller's onPlay.
 */
#include "scenes/match_interface.h"

#include "frontend/aplication_manager.h"
#include "frontend/services/game_services_manager.h"
#include "scenes/match_hud.h"
#include "scenes/versus_menu.h"

namespace morvane {
namespace {

void AddSounds(Scene& scene, std::string_view place) {
  AddSound(scene, "click1", "Click");
  AddSound(scene, "musicMenu1", "MusicVersus");
  AddSound(scene, "ambientMenu1", "AmbienceMenu");
  AddSound(scene, "ambientMenu2", "AmbienceWind");
  AddSound(scene, "ambientGame1", "Ambience" + std::string(place));
  AddSound(scene, "ambientGame3", "AmbienceMoans");
}

void BindButtons(MorvaneManager& manager, AplicationManager& links) {
  Scene& scene = manager.scene;
  // Gives the button the click sound and returns it, so that the real action can be chained as a
  // second handler.
  const auto clicking = [&](std::string_view name) -> Button& {
    return scene.Get<Button>(name).OnClick(manager.sounds, &MenuSounds::PlayClick1);
  };
  scene.Get<InputField>("nameInput").onValueChanged = [&manager] { manager.MenuName(); };
  clicking("spookidButton").OnClick(manager, &MorvaneManager::ChooseSpookid);
  clicking("boogirlButton").OnClick(manager, &MorvaneManager::ChooseBoogirl);
  clicking("morvaneMenuButton").OnClick(manager, &MorvaneManager::LoadMorvaneMenu);
  clicking("rankingButton").OnClick(manager, &MorvaneManager::PublishRanking);
  // The scene is a reference, so this capture refers to the scene itself and not to a local of
  // this function. The services are fetched at the click, not now.
  clicking("achievementsButton").OnClick([&scene] {
    GameServicesManager::Instance(scene.game).ShowAchievementsUI();
  });
  clicking("faceBookButton").OnClick(links, &AplicationManager::OpenFaceBook);
  clicking("tutoButton").OnClick(manager.tutorial, &TutorialPages::ActiveTuto);
  clicking("tutoNextButton").OnClick(manager.tutorial, &TutorialPages::NextTutoImage);
  clicking("quitTutoButton").OnClick(manager.guide, &FirstGameGuide::DissableTuto2);

  // Bound without the helper, so it gets no click sound here.
  scene.Get<Button>("optionsButton").OnClick(manager, &MorvaneManager::ActiveOptionsMenu);
  scene.Get<OptionsPanel>().onChange = [&manager] { manager.SaveOptions(); };
  clicking("optionsBackButton").OnClick(manager, &MorvaneManager::DissableOptionsMenu);
  clicking("quitYesButton").OnClick(manager, &MorvaneManager::LoadMorvaneMenu);
}

}  // namespace

MorvaneManager& BuildMatchInterface(Scene& scene, const MapFlags& map, std::string_view place,
                                    std::function<void()> onPlay) {
  // This comes first, because the options panel below is given "click1".
  AddSounds(scene, place);
  VirtualJoystick& joystick = AddMatchHud(scene.Canvas());
  AddVersusMenu(scene.Canvas(), map, place);
  AddVeil(scene.Canvas(), "options").Add<OptionsPanel>(joystick, scene.Get<AudioSource>("click1"));

  Object& gameManager = scene.Create("GameManager");
  auto& manager = gameManager.Add<MorvaneManager>(map);
  BindButtons(manager, gameManager.Add<AplicationManager>());
  // A click while the menu is not active is dropped; otherwise both menus are dismissed before
  // onPlay runs. The handler owns onPlay, as the parameter is gone once this function returns.
  scene.Get<Button>("playButton").OnClick([&manager, onPlay = std::move(onPlay)] {
    if (!manager.menuIsActive) return;
    manager.DissableMenu();
    manager.DissableMenuVersus();
    onPlay();
  });
  return manager;
}

}  // namespace morvane
