#pragma once

#include "arena/rival/zombie_ai_manager.h"
#include "shared/zombie/order_control.h"
#include "shared/zombie/turbo.h"
#include "shared/zombie/zombie_effects.h"

// The small components that go with a rival.

namespace morvane {

using ControllerAISP = Mover;

struct OrderControlAISP : OrderControlCore {
  explicit OrderControlAISP(Object& object) : OrderControlCore(object, 0.2s) {}
};

class EffectsManagerAISP : public ZombieEffects {
 public:
  EffectsManagerAISP(Object& object, const ZombieAIManager& zombieAI)
      : ZombieEffects(object, {.haloEndsByItself = true, .trailEndsByItself = true, .largestDeath = 4.6f}),
        zombieAI(zombieAI) {}

 private:
  bool IsWatched() const override { return !zombieAI.playerFar; }
  const ZombieAIManager& zombieAI;
};

/// Unlike the player's, a second turbo does not put off the end of the first.
class RivalTurbo : public Turbo {
 public:
  using Turbo::Turbo;

  void ActiveZombieTurbo() override {
    Engage();
    zombie.effects->footStepsActive = true;
  }

  void DissableZombieTurbo() override {
    Disengage();
    DissablingFootSteps();
  }

  void TakeBarrel(Team team) override {
    Join(team);
    ActiveZombieTurbo();
    StartFootSteps(team);
  }
};

}  // namespace morvane
