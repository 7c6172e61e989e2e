#pragma once

#include "arena/forms.h"
#include "arena/ranking_match_sp.h"
#include "shared/zombie/zombie.h"

namespace morvane {

class MorvaneManager;
class SPManager;

/// A zombie of an arena match, the player's or a rival: it has levels, and a place in the ranking.
class ArenaZombie : public Zombie {
 public:
  ArenaZombie(Object& object, const Build& build, FormTable forms);

  virtual Form LevelForm() const { return forms(zombieLevel, girl); }
  virtual bool InTurbo() const = 0;
  bool IsPurple() const { return zombieColor == colors::purple; }
  bool LooksPoisoned() const { return figure.zombieAnim.color == colors::poisonColor; }
  /// Such a zombie eats the beasts that would eat any other.
  bool EatsBeasts() const { return IsPurple() || LooksPoisoned(); }

  virtual void GenerateRandomPosition();
  void GenerateSpawnLightnings();
  void ReadyEvolution() { eater = waitForEvolution = false; }

  // For a player's sounds and display, and for guards that end with a state.
  virtual void OnYetiChanged(bool /*isYeti*/) {}
  virtual void OnPoisonChanged(bool /*poisoned*/) {}

 protected:
  /// Puts it at that level, in that level's form.
  void AssignLevel(int level);
  void Evolve(int level);
  void UpdateRankingRecord();
  /// Ice lightens a zombie for as long as it stands on it.
  void SlideOn(const Object& ground);
  void StepOff(const Object& ground);

  MorvaneManager& gameManager;
  SPManager& spManager;
  UIVariablesSP& uIVariables;
  bool girl = false;
  bool eater = false, waitForEvolution = false;

 private:
  FormTable forms;
};

}  // namespace morvane
