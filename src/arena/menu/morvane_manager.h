#pragma once

#include <string>

#include "arena/map_flags.h"
#include "arena/menu/first_game_guide.h"
#include "arena/menu/menu_sounds.h"
#include "arena/menu/tutorial_pages.h"
#include "frontend/options_panel.h"
#include "frontend/scene_index.h"

namespace morvane {

/// Runs what surrounds a match: the versus menu, the options, the game's speed and the best score. It keeps
/// the player's choices for the zombies, and has no match rules of its own.
class MorvaneManager : public Component, public MapFlags {
 public:
  MorvaneManager(Object& object, const MapFlags& map);

  void OnStart() override;
  void OnFrame() override;

  /// Play: the menu's controls make way for the match.
  void DissableMenu();
  /// Lifts the versus picture off the arena.
  void DissableMenuVersus();
  void MenuName() { menuName = nameInput.Value(); }
  void ActiveSpookidSelection() { Select(false); }
  void ActiveBooGirlSelection() { Select(true); }
  void ChooseSpookid() { Choose(false); }
  void ChooseBoogirl() { Choose(true); }
  void ActiveCharacterButtons() { Show(characterButtons, menuIsActive); }
  void ActiveRankAndAchButton() { Show(servicesButtons, menuIsActive); }
  void ActiveGameServicesButtons() { ActiveRankAndAchButton(); }
  void ActivePlayButton() { scene.Get<Button>("playButton").enabled = true; }
  virtual void PlayMusicMenu() { sounds.musicMenu1.Play(); }

  void ActiveOptionsMenu();
  void DissableOptionsMenu();
  void SaveOptions();

  /// The player's zombie calls these two, in this order, after raising `playerCurrentScore`.
  void TestHighScore();
  void SetCurrentScore();
  void PublishRanking() { Publish(playerScore); }
  void PublishCurrentRanking() { Publish(playerCurrentScore); }

  void LoadMorvaneMenu() { LoadMorvaneMenuScene(sceneIndex::startMenu); }
  void LoadMorvaneMenuScene(int sceneID) { game.LoadScene(sceneID); }

  MenuSounds sounds;
  TutorialPages tutorial;
  OptionsPanel& options;
  FirstGameGuide& guide;

  bool menuIsActive = true;
  std::string menuName;
  bool spookidSelected = true, booGirlSelected = false;
  bool& vibrationIsActive = options.vibrationIsActive;
  bool& firstTime = guide.firstTime;
  int playerCurrentScore = 0;
  /// The speed has been raised, and is not raised again until this is cleared.
  bool timeOnlyOneTime = false;

 protected:
  static constexpr float classicSpeed = 1.45f, dominationSpeed = 1.52f;

  /// Whether the speed keeper, having raised the speed, may do so again.
  virtual bool MayRaiseSpeedAgain() const { return game.timeScale <= classicSpeed; }
  /// Takes the nick field away while the options are open, and brings it back.
  virtual void MakeWayForOptions(bool open);

 private:
  void ActiveLightningsVersus();
  void ActiveMenuVersusElements();
  void ActiveNick() { Show(nick); }
  void PlayAmbientsGame() { sounds.PlayAmbientsGame(dominationMode); }
  void Select(bool girl);
  void Choose(bool girl);
  void ShowOptions(bool open);
  void LoadOptions();
  void LoadNick();
  void KeepSpeed();
  void Publish(int score);

  Object& menuControls;
  Object& nick;
  Object& characterButtons;
  Object& servicesButtons;
  Object& optionsButton;
  Object& handsCycle;
  InputField& nameInput;
  int playerScore = 0, playerHighScore = 0;
  Poll speedCheck{0.2s};
};

}  // namespace morvane
