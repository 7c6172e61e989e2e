#pragma once

#include "arena/classic_states.h"
#include "arena/map_hooks.h"
#include "arena/rival/arena_rival.h"

namespace morvane {

/// A rival in a classic match: the colour cycle, and all that the maps can do to it.
class ZombieMainAISP : public ArenaRival, public Gunner {
 public:
  explicit ZombieMainAISP(Object& object);

  void KillBallCannon() override;
  /// Levels up if the kills are exactly at one of the counts for it.
  void TestKills();

  void OnFrame() override;
  void OnTriggerBegin(Object& other) override;
  void OnTriggerStay(Object& other) override;
  void OnTriggerEnd(Object& other) override;

  ClassicStates& states;

 private:
  void InitializeZombiePlayer() override;
  void UpdateZombieDeath() override;
  void Communicate() override;

  void GetLevel();
  void FreeAIEvolution();
  void Credit(int moreKills, int points);
  void MeetZombie(Object& other);
  void MeetBeast();
  void MeetCritter();
  void FireCannons(int ship);

  void ReadyKillDino() { killDinoOnlyOneTime = false; }
  void ReadyStorm() { stormOnlyOne = false; }
  void ReadyCannonsAgain();

  /// Null unless this rival is one of those that fire cannons.
  ShipCannons* piratesEvent = nullptr;
  bool activeStorm = false, stormOnlyOne = false;
  bool killDinoOnlyOneTime = false, cannonOnlyOneTime = false;
};

}  // namespace morvane
