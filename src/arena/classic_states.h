#pragma once

#include "arena/arena_zombie.h"
#include "shared/zombie/special_states.h"

namespace morvane {

/// Adds the states that only the classic maps bring: the yeti form, the poison and the storm's colour change.
class ClassicStates : public SpecialStates {
 public:
  ClassicStates(Object& object, ArenaZombie& owner, Turbo& turbo, Seconds frostTime, Seconds poisonTime);

  /// Starts the state that a twister, a jelly or a dart gives. False if it is none of them, or the state
  /// runs.
  bool CatchFrom(const Object& other);

  /// Keeps the form on; called in every frame.
  void ActiveYeti();
  void DissableYeti();
  void GenerateYetiEffect();

  void StartPoison();
  /// For having eaten a poisoned zombie.
  void StartPoisonEat() { CallAfter(1.2s, &ClassicStates::StartPoison); }
  void ReadyPoisonAgain();

  /// False if it has no team to change from.
  bool GenerateRandomStormColor();

  bool yeti = false;

 private:
  void SpawnPoison();

  ArenaZombie& owner;
  Seconds poisonTime;
  bool yetiOnlyOneTime = false, poisonOnlyOneTime = false;
};

}  // namespace morvane
