#pragma once

#include "arena/rival/arena_rival.h"

namespace morvane {

/// A rival in the laboratory. Its level follows from its kills, which grow by themselves far from the player.
class ZombieMainAISPDomination : public ArenaRival {
 public:
  explicit ZombieMainAISPDomination(Object& object);

  void TestKills() { GetLevel(); }

  void OnStart() override;
  void OnFrame() override;
  void OnTriggerBegin(Object& other) override;
  void OnTriggerStay(Object& other) override { SlideOn(other); }
  void OnTriggerEnd(Object& other) override { StepOff(other); }

 private:
  void UpdateZombieDeath() override;

  void GetLevel();
  void FreeAIEvolution();
  void InitializeFreeEvolutions();
  /// One link of the chain of timed evolutions, counted from 1.
  void StartFreeEvolutions(int step);
  void MeetZombie(const ArenaZombie& other);
  void EatCritter();
  void TakeLaser();

  bool startFreeEvolutions = false;
  int freeEvolutionValue = 0;
};

}  // namespace morvane
