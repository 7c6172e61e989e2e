#pragma once

#include <string>
#include <utility>

#include "race/lanes.h"
#include "shared/zombie/immunity.h"
#include "shared/zombie/order_control.h"
#include "shared/zombie/special_states.h"
#include "shared/zombie/turning.h"
#include "shared/zombie/zombie_effects.h"

namespace morvane {

class RaceManager;
class RankingRace;

// The player's racer and the computer's have the same effects and the same sorting.
using Effects = ZombieEffects;
using EffectsAI = ZombieEffects;
using OrderControl = OrderControlCore;
using OrderControlAI = OrderControlCore;

/// What the standings know of a racer.
struct UIVariables {
  Color zombieColorUI;
  std::string zombieNameUI;
  int raceDistance = 0;
  const Sprite* zombieSprite = nullptr;
};

/// The rules that hold for every racer, whoever steers it. Each kind adds its own mover.
class Racer : public Zombie {
 public:
  void ChangeColorTo(Team team) override;
  /// Notes where it is now, for the standings too.
  void UpdatePosition();
  /// Whose gates let it through: its last team, even while it is purple.
  Team GateTeam() const { return *TeamOf(lastColor); }

  void OnPurpleEnded() override { zombieEater = false; }
  void OnStart() override;
  void OnFrame() override;
  void OnTriggerBegin(Object& other) override;
  void OnTriggerStay(Object& other) override;
  void OnTriggerEnd(Object& other) override;

  Turbo& turbo;
  SpecialStates& states;
  Immunity& immunity;
  UIVariables uIVariables;
  /// Its x at the last `UpdatePosition`: how far along the course it is.
  float posX = 0;
  /// It has just eaten something.
  bool zombieEater = false;

 protected:
  static constexpr int points1 = 100;
  static constexpr Seconds orderTime = 0.075s;

  /// A racer of that kind on an object of its own, and the mover that steers it.
  template <class Kind, class Steering>
  static Kind& Create(Scene& scene, std::string name) {
    Object& object = scene.Create(std::move(name));
    auto& racer = object.Add<Kind>();
    object.Add<Steering>();
    object.Add<Effects>(Effects::Habits{.haloEndsInBurst = true});
    object.Add<OrderControl>(orderTime);
    return racer;
  }

  /// It starts up to `startSpread` from its colour's spot, along each axis.
  Racer(Object& object, bool isPlayer, float startSpread);

  virtual void FastPoll() = 0;
  virtual void TakeBarrel(Team team);
  virtual void ScoreKill() = 0;
  virtual void CrossEndLine() = 0;
  virtual void UpdateZombieDeath();
  virtual void ActivateRespawn();

  RaceManager& raceManager;
  RankingRace& ranking;

 private:
  void InitializeZombiePlayer();
  void GenerateRandomCharacter();
  void GenerateStartPosition();
  void GetZombieSprite() { uIVariables.zombieSprite = figure.zombieAnim.CurrentSprite(); }
  void StartInmunity() { immunity.Begin(10s); }
  void CorridorsCollidersControl();

  void MeetRacer(Object& other);
  void CatchCrow();
  void Eat();
  void ReadyZombieEater() { zombieEater = false; }
  void KillSeagullAgain() { killSeagullOneTime = false; }

  Turning& turning;
  Collider& corridorsCollider;
  float startSpread;
  Poll comunication{0.125s};
  bool killSeagullOneTime = false;
};

}  // namespace morvane
