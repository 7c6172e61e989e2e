/*
 * Declares the player's zombie for classic matches, built on the shared arena player and able to
 * be credited with cannon kills. Platform callbacks drive it from outside, and the states
 * component reports frost, yeti and poison changes back through the On...Changed overrides. The
 * private flags at the end are the guards that keep one contact or storm from counting repeatedly.
 */
#pragma once

#include "arena/classic_states.h"
#include "arena/map_hooks.h"
#include "arena/player/arena_player.h"
#include "shared/zombie/zombie_effects.h"

namespace morvane {

struct EffectsManagerSP : ZombieEffects {
  explicit EffectsManagerSP(Object& object) : ZombieEffects(object, {.haloEndsInBurst = true}) {}
};

/// The player's zombie in a classic match: the colour cycle, and all that the maps can do to it.
class ZombieMainSP : public ArenaPlayer, public Gunner {
 public:
  explicit ZombieMainSP(Object& object);

  void ChangeColorTo(Team team) override;
  void KillBallCannon() override;

  void PlayNuclearSmokeSound() { zombieSound->NuclearSmoke(); }
  void ActivateNuclearSmokeEffect() { zombieUI->ActivateNuclearSmoke(); }
  void ActivePoison();
  void DissablePoison();

  void OnFrame() override;
  void OnStep() override;
  void OnTriggerBegin(Object& other) override;
  void OnTriggerStay(Object& other) override;
  void OnTriggerEnd(Object& other) override;
  void OnFrostChanged(bool frozen) override { zombieSound->Frost(frozen); }
  void OnYetiChanged(bool isYeti) override;
  void OnPoisonChanged(bool poisoned) override;

  // Built from turbo, which the base class must therefore have constructed by then.
  ClassicStates& states;

 private:
  // A new colour is drawn whether or not the life is a continued one.
  void Dress(bool /*continued*/) override { GenerateRandomColor(); }
  void ShowDeath() override;
  void Communicate() override;

  void TakeBarrel(Team team);
  void MeetZombie(Object& other);
  void MeetBeast();
  void MeetCritter();
  void StartCannons(int ship);
  void AddDinoKills();
  void ReactToStorm();
  void GenerateRandomStormColor();
  void ActivateNuclearSmoke();
  void HandsCycleWatchDog();

  // Each guard has its own named method, so that CallAfter can schedule it, CancelCalls can find
  // it and TakeBarrel can go through several in one loop.
  void ReadyStorm() { stormOnlyOne = false; }
  void ReadyStormColorAgain() { stormColorOnlyOneTime = false; }
  void KillSeagullAgain() { killSeagullOneTime = false; }
  void EatDinoReady() { eatDinoOnlyOneTime = false; }
  void ReadyCannonsAgain() { cannonOnlyOneTime = false; }
  void ReadySpikesAgain() { switchOnlyOneTime = false; }
  void ReadyGoalAgain() { goalOnlyOneTime = false; }

  /// Null on maps without them.
  const Football* ballSP;
  ShipCannons* piratesEvent;

  Poll slowTick{1s}, dinoTick{1.6s};
  // Kills still to be paid for the last beast; zero means that the next one starts a new count.
  int dinoKillsLeft = 0;
  // activeStorm is a copy refreshed in Communicate, whereas the other two are guards for the
  // reaction and for its colour change.
  bool activeStorm = false, stormOnlyOne = false, stormColorOnlyOneTime = false;
  bool killSeagullOneTime = false, eatDinoOnlyOneTime = false;
  bool cannonOnlyOneTime = false, switchOnlyOneTime = false, goalOnlyOneTime = false;
};

}  // namespace morvane
