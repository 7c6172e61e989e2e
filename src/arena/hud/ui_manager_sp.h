#pragma once

#include <functional>

#include "arena/hud/level_bar.h"
#include "shared/hud/hud_core.h"

namespace morvane {

/// The display of a match, on the player's object. It holds no rules: the player's zombie tells it what to
/// show.
class UIManagerSP : public HudCore, public LevelBar {
 public:
  /// `respawn` runs when the offer to continue runs out.
  UIManagerSP(Object& object, std::function<void()> respawn);

  void OnStep() override;

  void ActiveRespawnButton() { Show(respawnPanel); }
  void ActivateRespawnBottonContinue();
  /// Hides both death panels.
  void DissableRespawnButton();
  void StopContinueTime();

  void ActiveRate();
  void DissableRate() { Hide(ratePrompt); }

 private:
  static constexpr float maxContinueTime = 5;

  void SubContinueTime();

  std::function<void()> respawn;
  Object& respawnPanel;
  Object& respawnPanelContinue;
  Slider& noThanksSlider;
  Object& ratePrompt;
  float currentContinueTime = maxContinueTime;
  bool activateContinueTime = false;
};

}  // namespace morvane
