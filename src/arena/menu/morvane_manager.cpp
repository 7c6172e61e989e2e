/*
 * Runs the versus menu and the options around a match, and keeps the scores in the store. OnStart
 * loads the saved values and brings the menu in by timed calls; DissableMenu hands the scene over
 * to the match. The flag menuIsActive separates the two states: it decides the sound mood, what
 * the options offer and whether the nick field comes back.
 */
#include "arena/menu/morvane_manager.h"

#include "frontend/services/achievement_ids.h"
#include "frontend/services/game_services_manager.h"
#include "shared/hud/hud_widgets.h"
#include "shared/store_keys.h"

namespace morvane {
namespace {

/// The zombie of an empty nick wears a blank name. The field keeps none of it, or the blank would lead the
/// next nick typed there.
constexpr std::string_view blankNick = " ";

}  // namespace

// The references vibrationIsActive and firstTime bind to members of options and guide, so those
// two must stay declared, and thus initialized, ahead of them.
MorvaneManager::MorvaneManager(Object& object, const MapFlags& map)
    : Component(object),
      MapFlags(map),
      sounds(scene),
      tutorial(scene),
      options(scene.Get<OptionsPanel>()),
      guide(object.Add<FirstGameGuide>(map)),
      menuControls(scene.Get("menuControls")),
      nick(scene.Get("nick")),
      characterButtons(scene.Get("characterButtons")),
      servicesButtons(scene.Get("servicesButtons")),
      optionsButton(scene.Get("optionsButton")),
      handsCycle(scene.Get("HandsCycle")),
      nameInput(scene.Get<InputField>("nameInput")) {}

void MorvaneManager::OnStart() {
  playerScore = game.store.Get(keys::playerScore);
  playerHighScore = game.store.Get(keys::playerHighScore);
  LoadOptions();
  LoadNick();
  ChooseSpookid();
  DissableOptionsMenu();
  // Closing the options shows this button, so hiding it has to come afterwards;
  // ActiveMenuVersusElements brings it in at 1.65 s.
  Hide(optionsButton);
  PlayMusicMenu();
  CallAfter(1s, &MorvaneManager::ActiveLightningsVersus);
  CallAfter(1.65s, &MorvaneManager::ActiveMenuVersusElements);
  GameServicesManager::Instance(game).LogInGoogleAccount();
}

void MorvaneManager::OnFrame() {
  if (speedCheck.Due(Now())) KeepSpeed();
  if (menuName.empty()) menuName = blankNick;
}

// The latch timeOnlyOneTime allows one raise until MayRaiseSpeedAgain reopens it. With the default
// test, a classic game at speed 1 is set to 1.45 and then left alone, being above 1.4. In
// domination mode 1.52 keeps the latch shut until the speed falls to 1.45 or less, so a drop to
// 1.47 is not corrected.
void MorvaneManager::KeepSpeed() {
  if (MayRaiseSpeedAgain()) timeOnlyOneTime = false;
  if (timeOnlyOneTime || game.timeScale >= (dominationMode ? 1.49f : 1.4f)) return;
  game.timeScale = dominationMode ? dominationSpeed : classicSpeed;
  timeOnlyOneTime = true;
}

void MorvaneManager::ActiveLightningsVersus() {
  scene.Get<Animator>("menuVersusLightning").SetTrigger("ActivateEvolution");
  sounds.lightningSound.Play();
}

void MorvaneManager::ActiveMenuVersusElements() {
  // The menu may have been left before this delayed call arrives; its controls would then appear
  // over the match.
  if (!menuIsActive) return;
  for (Object* widgets : {&menuControls, &nick, &optionsButton}) Show(*widgets);
  menuControls.Get<Animator>().SetTrigger("StartMenuVersus");
}

void MorvaneManager::LoadNick() {
  std::string saved = game.store.Get(keys::savedNick);
  if (saved == blankNick) saved.clear();  // as older saves may hold it
  nameInput.SetValue(saved);
  MenuName();
}

// Keeps the two flags opposite and touches no widget. ArenaPlayer reads booGirlSelected in its
// constructor, so a later choice does not change its girl flag.
void MorvaneManager::Select(bool girl) {
  spookidSelected = !girl;
  booGirlSelected = girl;
}

void MorvaneManager::Choose(bool girl) {
  Select(girl);
  constexpr Color grey{0.5f, 0.5f, 0.5f, 1};
  scene.Get<Image>("spookidButton").color = girl ? grey : colors::white;
  scene.Get<Image>("boogirlButton").color = girl ? colors::white : grey;
  scene.Get<Animator>("spookidButton").SetBool("Chosen", !girl);
  scene.Get<Animator>("boogirlButton").SetBool("Chosen", girl);
}

void MorvaneManager::DissableMenu() {
  sounds.PlayClick1();
  // Cleared before DissableOptionsMenu runs, which would otherwise pick the menu's sound mood and
  // schedule the nick field's return. That call also reads coloursIsActive, hence DissableColours
  // comes before it.
  menuIsActive = false;
  game.store.Set(keys::savedNick, menuName == blankNick ? std::string() : menuName);
  Hide(menuControls);
  tutorial.DissableTutoElements();
  Show(scene.Get("hud"));
  optionsButton.Get<RectTransform>().Place(optionsCorner);
  if (dominationMode) options.DissableColours();
  DissableOptionsMenu();
  sounds.StopMusicMenu();
  CallAfter(2s, &MorvaneManager::PlayAmbientsGame);
  guide.LoadFirstTime();
}

void MorvaneManager::DissableMenuVersus() {
  Hide(scene.Get("menuVersus"));
  if (Object* arrow = scene.Find("ArrowBarrels"); arrow && !firstTime) arrow->Destroy();
}

void MorvaneManager::ActiveOptionsMenu() {
  sounds.PlayClick1();
  options.Open({.colours = !dominationMode, .menu = !menuIsActive});
  ShowOptions(true);
  if (!menuIsActive) sounds.SwitchTo(MenuSounds::optionsConfig);
}

void MorvaneManager::DissableOptionsMenu() {
  options.Close();
  ShowOptions(false);
  Show(handsCycle, !menuIsActive && options.coloursIsActive);
  sounds.SwitchTo(menuIsActive ? MenuSounds::menuConfig : MenuSounds::gameConfig);
}

void MorvaneManager::ShowOptions(bool open) {
  for (Object* widgets : {&optionsButton, &characterButtons, &servicesButtons, &scene.Get("kills")}) {
    Show(*widgets, !open);
  }
  if (menuIsActive) MakeWayForOptions(open);
}

void MorvaneManager::MakeWayForOptions(bool open) {
  // Drops a return still pending from an earlier close. Closing at 0 s and reopening at 0.3 s
  // would otherwise bring the nick field back at 0.5 s, while the options are open.
  CancelCalls(&MorvaneManager::ActiveNick);
  open ? Hide(nick) : CallAfter(0.5s, &MorvaneManager::ActiveNick);
}

void MorvaneManager::LoadOptions() {
  for (auto [option, key] : {std::pair{&vibrationIsActive, keys::savedVibration},
                             std::pair{&options.coloursIsActive, keys::savedColours}}) {
    // Any other stored number leaves the option as it was, so its default survives.
    if (const int saved = game.store.Get(key); saved == 0 || saved == 1) *option = saved == 1;
  }
}

void MorvaneManager::SaveOptions() {
  game.store.Set(keys::savedVibration, vibrationIsActive);
  // The laboratory turns the hint off, but that is not the player's choice for the other maps.
  if (!dominationMode) game.store.Set(keys::savedColours, options.coloursIsActive);
  options.Save();
}

void MorvaneManager::TestHighScore() {
  if (playerHighScore >= playerScore) return;
  playerHighScore = playerScore;
  game.store.Set(keys::playerHighScore, playerHighScore);
}

// Here playerScore only rises, so it is the best score and not the latest: with 500 stored, 700
// replaces it and a later 300 writes nothing. PublishRanking posts this value.
void MorvaneManager::SetCurrentScore() {
  if (playerScore >= playerCurrentScore) return;
  playerScore = playerCurrentScore;
  game.store.Set(keys::playerScore, playerScore);
}

void MorvaneManager::Publish(int score) {
  GameServicesManager::Instance(game).LeaderBoardPostScore(AchievementIds::leaderboard_highscore,
                                                           static_cast<float>(score));
}

}  // namespace morvane
