/*
 * Leads from the start menu into the race and back out. Two flags carry the state: menuIsActive
 * says whether Play is still to come, and the panel's coloursIsActive whether the hands cycle may
 * show. Opening the options changes neither, so closing them can restore the right screen before
 * or during a race.
 */
#include "race/game_manager_race.h"

#include "frontend/scene_index.h"
#include "shared/store_keys.h"

namespace morvane {

GameManagerRace::GameManagerRace(Object& object, RaceManager& raceManager, RankingRace& rankingRace,
                                 OptionsPanel& options)
    : Component(object),
      raceManager(raceManager),
      rankingRace(rankingRace),
      options(options),
      startMenu(scene.Get("backgroundVersusImage")),
      optionsButton(scene.Get("optionsButton")),
      handsCycle(scene.Get("HandsCycle")),
      nameInputField(scene.Get<InputField>("nameInputField")),
      musicMenu(scene.Get<AudioSource>("musicMenu")) {
  options.coloursIsActive = false;
  musicMenu.Play();
  ActiveStartMenuElements();
  // Closing the options here sets up the first screen. It reads both flags, so they have to be set
  // before this call.
  DissableOptionsMenu();
  LoadNickRace();
}

void GameManagerRace::ActiveStartMenuElements() {
  menuIsActive = true;
  Show(startMenu);
}

void GameManagerRace::DissableStartMenu() {
  if (!menuIsActive) return;  // a second finger may have been on the button
  menuIsActive = false;
  options.coloursIsActive = true;
  Show(handsCycle);
  Show(scene.Get("hud"));
  Hide(startMenu);
  raceManager.RaceManagerStart();
  rankingRace.GenerateRanking();
  musicMenu.Stop();
  CallAfter(0.5s, &GameManagerRace::ActiveRaceAmbientSounds);
  CallAfter(5s, &GameManagerRace::SetTimeGame);
}

void GameManagerRace::ActiveOptionsMenu() {
  Hide(startMenu);
  Hide(optionsButton);
  scene.Get<AudioSource>("click1").Play();
  options.Open({});
}

void GameManagerRace::DissableOptionsMenu() {
  // Once the race has begun the flag is false, so the start menu stays hidden.
  Show(startMenu, menuIsActive);
  Show(optionsButton);
  Show(handsCycle, options.coloursIsActive);
  options.Close();
}

void GameManagerRace::LoadNickRace() {
  nameInputField.SetValue(game.store.Get(keys::raceNick));
  // Read back from the field, not the store, so the name matches what the field holds.
  playerName = nameInputField.Value();
}

void GameManagerRace::AssignPlayerName() {
  playerName = nameInputField.Value();
  SaveRaceNick();
}

void GameManagerRace::SaveRaceNick() { game.store.Set(keys::raceNick, playerName); }

void GameManagerRace::ActiveRaceAmbientSounds() {
  for (const char* sound : raceSounds) scene.Get<AudioSource>(sound).Play();
}

void GameManagerRace::DissbleRaceAmbientSounds() {
  for (const char* sound : raceSounds) scene.Get<AudioSource>(sound).Stop();
}

void GameManagerRace::LoadMenu() { LoadMorvaneMenu(sceneIndex::startMenu); }

}  // namespace morvane
