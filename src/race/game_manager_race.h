#pragma once

#include <array>
#include <string>

#include "frontend/options_panel.h"
#include "race/ranking_race.h"

namespace morvane {

/// What surrounds a race: its start menu, the nick, the options, the music and the way out.
class GameManagerRace : public Component {
 public:
  /// The scene objects that sound while the race runs.
  static constexpr std::array raceSounds{"ambientSound1", "ambientSound2", "ambientSound3", "ambientSound4",
                                         "raceMusic"};

  GameManagerRace(Object& object, RaceManager& raceManager, RankingRace& rankingRace, OptionsPanel& options);

  void ActiveStartMenuElements();
  /// The Play button: hides the start menu and starts the race.
  void DissableStartMenu();
  void ActiveOptionsMenu();
  void DissableOptionsMenu();

  void LoadNickRace();
  void AssignPlayerName();
  void SaveRaceNick();

  void ActiveRaceAmbientSounds();
  void DissbleRaceAmbientSounds();
  void ActiveEndButton() { Show(scene.Get("endButton")); }
  void LoadMenu();
  void LoadMorvaneMenu(int sceneID) { game.LoadScene(sceneID); }

  bool menuIsActive = true;
  std::string playerName;

 private:
  void SetTimeGame() { game.timeScale = raceTimeScale; }

  RaceManager& raceManager;
  RankingRace& rankingRace;
  OptionsPanel& options;
  Object& startMenu;
  Object& optionsButton;
  Object& handsCycle;
  InputField& nameInputField;
  AudioSource& musicMenu;
};

}  // namespace morvane
