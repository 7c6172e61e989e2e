/*
 * Joins the shared display with the level bar and runs the countdown of the offer to continue.
 * Each physics step advances the bar and, while the offer stands, the countdown. When that runs
 * out, SubContinueTime hides the panels, resets the count for the next offer and calls `respawn`.
 */
#include "arena/hud/ui_manager_sp.h"

#include "shared/store_keys.h"

namespace morvane {

UIManagerSP::UIManagerSP(Object& object, std::function<void()> respawn)
    : HudCore(object),
      LevelBar(object.scene, object.Get<Zombie>()),
      respawn(std::move(respawn)),
      respawnPanel(scene.Get("RespawnPanel")),
      respawnPanelContinue(scene.Get("RespawnPanelContinue")),
      noThanksSlider(scene.Get<Slider>("NoThanksSlider")),
      ratePrompt(scene.Get("RateMorvane")) {
  scene.Get<Button>("RateNo").OnClick(*this, &UIManagerSP::DissableRate);
}

void UIManagerSP::OnStep() {
  Step(Now());
  if (activateContinueTime) SubContinueTime();
}

void UIManagerSP::ActivateRespawnBottonContinue() {
  activateContinueTime = true;
  noThanksSlider.SetValue(currentContinueTime);
  Show(respawnPanelContinue);
}

void UIManagerSP::DissableRespawnButton() {
  Hide(respawnPanel);
  Hide(respawnPanelContinue);
}

void UIManagerSP::StopContinueTime() {
  activateContinueTime = false;
  currentContinueTime = maxContinueTime;
}

void UIManagerSP::SubContinueTime() {
  // From 5, this takes about 500 steps to run out.
  currentContinueTime -= 0.01f;
  noThanksSlider.SetValue(currentContinueTime);
  if (currentContinueTime >= 0) return;
  DissableRespawnButton();
  StopContinueTime();
  respawn();
}

void UIManagerSP::ActiveRate() {
  Show(ratePrompt);
  // Stored as soon as the prompt appears, whatever the player then answers.
  game.store.Set(keys::rated, 1);
}

}  // namespace morvane
