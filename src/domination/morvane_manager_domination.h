#pragma once

#include "arena/menu/morvane_manager.h"

namespace morvane {

/// A menu manager that runs any scene as a classic one, with ambience under its menu music.
class MorvaneManagerDomination : public MorvaneManager {
 public:
  MorvaneManagerDomination(Object& object, const MapFlags& map);

  void PlayMusicMenu() override;

 private:
  bool MayRaiseSpeedAgain() const override { return game.timeScale == classicSpeed; }
  /// The nick field stays, behind the panel.
  void MakeWayForOptions(bool /*open*/) override {}
};

}  // namespace morvane
