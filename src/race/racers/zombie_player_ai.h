#pragma once

#include "race/racers/manager_ai.h"
#include "race/racers/racer.h"

namespace morvane {

/// A computer racer. Its brain picks the headings, the steering tables take over near the corridors, and it
/// stops at the end line.
class ZombiePlayerAI : public Racer {
 public:
  static ZombiePlayerAI& Create(Scene& scene);
  explicit ZombiePlayerAI(Object& object);

  void OnFrostChanged(bool frozen) override;

  void OnTriggerBegin(Object& other) override;
  void OnTriggerStay(Object& other) override;

  bool raceEndAI = false;

 private:
  void FastPoll() override;
  void ScoreKill() override { zombieScore += points1; }
  void CrossEndLine() override;

  ManagerAI& zombieAI;
};

}  // namespace morvane
