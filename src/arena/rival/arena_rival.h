#pragma once

#include "arena/arena_zombie.h"
#include "arena/rival/companions.h"

namespace morvane {

/// A computer's zombie in either arena mode. It is eaten, lies dead for three seconds and comes back at level
/// 1, over and over. The mode decides whom it eats and how it grows.
class ArenaRival : public ArenaZombie {
 public:
  ArenaRival(Object& object, FormTable forms);

  Form LevelForm() const override;
  bool InTurbo() const override { return turbo.turboOnlyOneTime; }
  void GenerateRandomPosition() override;
  void GenerateRandomCharacter();
  void AddZombiePoints(int points) { zombieScore += points; }
  /// From its next form on, it has the speeds of a very long sitting.
  void ChangeZombiesVelocity() { changeVelonlyOneTime = true; }

  void OnStart() override;
  void OnFrame() override;
  void OnCollisionBegin(Object& other) override;

  /// Set by the template.
  ZombieAIManager* zombieAI = nullptr;

 protected:
  virtual void InitializeZombiePlayer();
  virtual void UpdateZombieDeath();
  /// Runs four times a second.
  virtual void Communicate();
  /// Out of the living player's sight, it grows by draws rather than by meals.
  bool EvolvesFreely() const { return zombieAI->playerFar && !zombieAI->playerDead; }
  void KillSeagullAgain() { killSeagullOneTime = false; }

  RivalTurbo& turbo;
  int levelsMult = 0, pointsMult = 0, evolutionsCounter = 0;
  bool killSeagullOneTime = false;

 private:
  void UpdateZombieRespawn();
  void ActiveColliders() { figure.SetTouchable(true); }
  void DissbleCollider() { figure.SetTouchable(false); }
  void ActivateAIColliders();

  Poll comunication{0.25s};
  bool changeVelonlyOneTime = false;
};

}  // namespace morvane
