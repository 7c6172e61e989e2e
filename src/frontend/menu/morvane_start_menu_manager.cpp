/*
 * Drives the start menu: shows and hides its screens, remembers the chosen map, loads scenes and
 * signs in to the game services. OnStart begins the sign-in, and its answer arrives in
 * ProcessAuthentication, which reports one achievement and then asks for the list that is handed
 * to the cards. The album reads the same CardCollection that receives this list, so the two share
 * their state. Each way into a match ends in LoadPlayScene.
 */
#include "frontend/menu/morvane_start_menu_manager.h"

#include "platform/game.h"
#include "shared/store_keys.h"

namespace morvane {
namespace {

constexpr Color whyteMaps = colors::white, greyMaps = Color::Hex(0xa09cb4);

/// The services may answer after a match has replaced the menu.
template <class Operation>
auto WhileAlive(MorvaneStartMenuManager& menu, Operation operation) {
  // The handle is tested when the answer arrives, so an answer that comes after the menu is gone
  // is dropped instead of reaching a destroyed object.
  return [menu = Handle(menu), operation](const auto& answer) {
    if (menu) std::invoke(operation, *menu, answer);
  };
}

}  // namespace

MorvaneStartMenuManager::MorvaneStartMenuManager(Object& object, const Widgets& widgets,
                                                 const CardAlbum::Widgets& albumWidgets)
    : Component(object),
      ui(widgets),
      cards(game.store),
      album(albumWidgets, cards, LoadCardLooks(game.assets)) {}

void MorvaneStartMenuManager::OnStart() {
  DissableMaps();
  LoadArrowOneTime();
  CheckAchievements();
  cards.LoadCardsValues();
  cards.ResetOneLifeCounters();
}

void MorvaneStartMenuManager::ActiveModes() {
  Show(ui.modes);
  DissableMaps();
  ActiveInfoButtons();
}

void MorvaneStartMenuManager::DissableModes() {
  Hide(ui.modes);
  DissableInfoButtons();
}

void MorvaneStartMenuManager::ActiveTuto(Mode mode) {
  // The enum counts from 0, so Race picks the second tutorial.
  const Tutorial& tutorial = ui.tutorials[static_cast<std::size_t>(mode)];
  tutorial.animator.enabled = true;
  Show(tutorial.view);
  DissableModes();
}

void MorvaneStartMenuManager::DissableTuto(Mode mode) {
  const Tutorial& tutorial = ui.tutorials[static_cast<std::size_t>(mode)];
  // Rebinding before the animator is switched off leaves the tutorial at its start for the next
  // showing.
  tutorial.animator.Rebind();
  tutorial.animator.enabled = false;
  Hide(tutorial.view);
  ActiveModes();
}

void MorvaneStartMenuManager::ActiveMorvaneMode() {
  ActiveMaps();
  DissableModes();
}

void MorvaneStartMenuManager::ActiveMaps() {
  Show(ui.maps);
  // Selects the first map again on each visit, whatever was chosen before.
  ActiveMap(0);
}

void MorvaneStartMenuManager::ActiveMap(std::size_t map) {
  // A bad index throws here, before selectedMap changes, so the unchecked lookups below and in
  // LoadSelectedMap stay in range.
  const MapChoice& choice = mapChoices.at(map);
  selectedMap = map;
  ui.startMapImage.SetSprite(choice.panelSprite);
  ui.startMapText.text = choice.panelText;
  ui.startMapText.color = choice.textColor;
  for (Image* image : ui.mapImages) image->color = image == ui.mapImages[map] ? whyteMaps : greyMaps;
}

void MorvaneStartMenuManager::ActiveMenuCards() {
  // Read again here, so that TestCards below goes by what the store holds now.
  cards.LoadCardsValues();
  DissableModes();
  DissableMaps();
  album.ActivePage(1);
  album.TestCards();
}

void MorvaneStartMenuManager::LoadArrowOneTime() {
  // Any stored number but 1 keeps the hint showing.
  const bool hinting = game.store.Get(keys::arrowOneTime) != 1;
  ui.arrowButtonAnimator.enabled = hinting;
  Show(ui.arrowButtonAnimator.object, hinting);
}

void MorvaneStartMenuManager::DissableArrowButton() {
  game.store.Set(keys::arrowOneTime, 1);
  // Reads back the 1 just stored, which stops and hides the arrow.
  LoadArrowOneTime();
}

void MorvaneStartMenuManager::LoadSelectedMap() {
  PlayClick();
  LoadPlayScene(mapChoices[selectedMap].sceneID);
}

void MorvaneStartMenuManager::LoadRaceMode() {
  PlayClick();
  LoadRaceGraveyard();
}

void MorvaneStartMenuManager::LoadRaceGraveyard() { LoadPlayScene(sceneIndex::race); }

void MorvaneStartMenuManager::LoadDomination() {
  PlayClick();
  LoadPlayScene(sceneIndex::domination);
}

void MorvaneStartMenuManager::LoadPlayScene(int sceneID) {
  ActiveLoadImage();
  game.LoadScene(sceneID);
}

void MorvaneStartMenuManager::ActiveLoadImage() {
  DissableInfoButtons();
  Show(ui.loadingImage);
}

void MorvaneStartMenuManager::CheckAchievements() {
  GameServices::Of(game).SignIn(WhileAlive(*this, &MorvaneStartMenuManager::ProcessAuthentication));
}

void MorvaneStartMenuManager::ProcessAuthentication(bool success) {
  if (!success) {
    game.device.log("Failed to authenticate");
    return;
  }
  GameServices& services = GameServices::Of(game);
  // Sent after each successful sign-in, with no check whether it was reported before.
  services.ReportProgress(AchievementIds::achievement_first_eat, 100,
                          WhileAlive(*this, &MorvaneStartMenuManager::LogReportResult));
  game.device.log("Authenticated, checking achievements");
  services.LoadAchievements(WhileAlive(*this, &MorvaneStartMenuManager::SyncUnlockedAchievements));
}

void MorvaneStartMenuManager::SyncUnlockedAchievements(const std::vector<Achievement>& achievements) {
  cards.SyncUnlockedAchievements(achievements);
}

void MorvaneStartMenuManager::LogReportResult(bool success) {
  game.device.log(success ? "Successfully reported achievement progress" : "Failed to report achievement");
}

}  // namespace morvane
