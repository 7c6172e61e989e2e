/*
 * Builds the race scene: map, camera, sounds, interface, and then the objects that run the race.
 * Each of these is given references to earlier ones: the timer gets a text of the HUD, the race
 * manager gets the course and the timer, the ranking gets the race, and the game manager gets
 * race, ranking and options. Buttons are bound last, when the widgets they name exist.
 */
#include "scenes/race/race_scene.h"

#include "frontend/gc_manual_control.h"
#include "scenes/race/race_widgets.h"
#include "shared/hud/hud_widgets.h"
#include "shared/zombie/zombie_sounds.h"

namespace morvane {
namespace {

void AddSounds(Scene& scene) {
  ZombieSounds::AddSources(scene);
  AddSound(scene, "click1", "Click");
  AddSound(scene, "musicMenu", "MusicVersus");
  AddSound(scene, "ambientSound1", "AmbienceRace");
  AddSound(scene, "ambientSound2", "AmbienceMoans").volume = 0.6f;
  AddSound(scene, "ambientSound3", "AmbienceWind").volume = 0.4f;
  AddSound(scene, "ambientSound4", "AmbienceGraves").volume = 0.4f;
  AddSound(scene, "raceMusic", "MusicRace");
  AddSound(scene, "CountdownBeep");
  AddSound(scene, "CountdownGo");
  AddSound(scene, "endRaceSound1", "RaceFinish");
  AddSound(scene, "endRaceMusic", "MusicRaceEnd");
}

void BindButtons(GameManagerRace& manager, OptionsPanel& options) {
  const Scene& scene = manager.scene;
  // A plain lookup; the helper below it adds the click sound before the action.
  const auto button = [&](std::string_view name) -> Button& { return scene.Get<Button>(name); };
  const auto clicking = [&](std::string_view name) -> Button& {
    return button(name).OnClick(scene.Get<AudioSource>("click1"), &AudioSource::Play);
  };
  scene.Get<InputField>("nameInputField").onValueChanged = [&manager] { manager.AssignPlayerName(); };
  clicking("playButton").OnClick(manager, &GameManagerRace::DissableStartMenu);
  for (const char* wayOut : {"homeButton", "endButton", "quitYesButton"})
    clicking(wayOut).OnClick(manager, &GameManagerRace::LoadMenu);
  button("optionsButton").OnClick(manager, &GameManagerRace::ActiveOptionsMenu);
  options.onChange = [&options] { options.Save(); };
  // The list holds pointers, since it cannot hold references. It is built before the loop runs, so
  // the back button plays its sound first and then closes the options. The "quitNoButton" gets no
  // click sound here.
  for (Button* wayBack : {&clicking("optionsBackButton"), &button("quitNoButton")})
    wayBack->OnClick(manager, &GameManagerRace::DissableOptionsMenu);
}

}  // namespace

void BuildRace(Scene& scene) {
  const Map& map = LoadMap(scene, "race");
  const Vec2 start = map.Spot("startLine");
  scene.Create("FollowCamera", start).Add<FollowCamera>(PlayerController::zoomMax1);
  AddSounds(scene);

  Object& canvas = scene.Canvas();
  // Progress is measured along x, from the left wall to the finish, so the bar is full at
  // "endLine" even where the map goes on beyond it.
  Joystick& joystick = AddRaceHud(canvas, {map.walls.min.x, map.Spot("endLine").x});
  AddRaceMenu(canvas);
  // A child of the canvas itself, so hiding the HUD or the menu leaves it in place.
  AddIconButton(canvas, "optionsButton", "ui/roundPurple", "ui/iconOptions", optionsCorner);
  auto& options = AddVeil(canvas, "options").Add<OptionsPanel>(joystick, scene.Get<AudioSource>("click1"));

  auto& timer = scene.Create("TimerRace").Add<TimerRace>(scene.Get<Text>("timeUI"));
  auto& race = scene.Create("RaceManager").Add<RaceManager>(scene.Create("Course").Add<Course>(map), timer);
  auto& ranking = scene.Create("RankingRace").Add<RankingRace>(race);
  Object& manager = scene.Create("GameManagerRace");
  manager.Add<GCManualControl>();
  BindButtons(manager.Add<GameManagerRace>(race, ranking, options), options);
}

}  // namespace morvane
