#pragma once

#include "arena/hud/minimap.h"
#include "arena/player/arena_player.h"
#include "arena/rival/companions.h"
#include "arena/sp_manager.h"

namespace morvane {

// These are the classic ones. What sets them apart comes from the forms, and from every zombie being white.
using ControllerSPDomination = ControllerSP;
using ControllerAISPDomination = ControllerAISP;
using OrderControlSPDomination = OrderControlSP;
using OrderControlAISPDomination = OrderControlAISP;
using MiniMapManagerSPDomination = MinimapManagerSP;
using MiniMapManagerAISPDomination = MinimapManagerAISP;
using UIManagerSPDomination = UIManagerSP;
using UIVariablesSPDomination = UIVariablesSP;
using RankingMatchSPDomination = RankingMatchSP;

struct SPManagerDomination : SPManager {
  using SPManager::SPManager;
  int RivalCount() const override { return 40; }
};

struct ZombieSoundManagerDomination : ZombieSoundManager {
  explicit ZombieSoundManagerDomination(Object& object) : ZombieSoundManager(object, topLevel - 1) {}
};

struct EffectsManagerSPDomination : ZombieEffects {
  explicit EffectsManagerSPDomination(Object& object)
      : ZombieEffects(object, {.haloEndsByItself = true, .haloEndsInBurst = true}) {}
  void ActiveHalo(Color /*color*/) override { ZombieEffects::ActiveHalo(colors::cyan); }
};

struct EffectsManagerAISPDomination : EffectsManagerAISP {
  using EffectsManagerAISP::EffectsManagerAISP;
  void ActiveHalo(Color /*color*/) override { ZombieEffects::ActiveHalo(colors::cyan); }
};

/// Chases a smaller player and flees a bigger one, turbo or not.
class ZombieAIManagerDomination : public ZombieAIManager {
 public:
  explicit ZombieAIManagerDomination(Object& object) : ZombieAIManager(object, 30s, 20s) {}

 private:
  void Decide() override { TestLevel(); }
  void TestLevel() {
    seek = zombieMainPlayer.zombieLevel < zombieMain.zombieLevel;
    scape = zombieMainPlayer.zombieLevel > zombieMain.zombieLevel;
  }
};

}  // namespace morvane
