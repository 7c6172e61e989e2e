#pragma once

#include "arena/player/arena_player.h"

namespace morvane {

/// The player's zombie in the laboratory, where size decides and the blue laser gives the turbo.
class ZombieMainSPDomination : public ArenaPlayer {
 public:
  explicit ZombieMainSPDomination(Object& object);

  void OnTriggerBegin(Object& other) override;
  void OnTurboStarted() override;

 private:
  void Dress(bool continued) override;
  void ShowDeath() override;
  void TakeLaser();
  void KillSeagullAgain() { killSeagullOneTime = false; }

  bool killSeagullOneTime = false;
};

}  // namespace morvane
