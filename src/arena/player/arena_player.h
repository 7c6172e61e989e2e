#pragma once

#include "arena/arena_zombie.h"
#include "arena/hud/ui_manager_sp.h"
#include "arena/player/controller_sp.h"
#include "arena/player/match_cards.h"
#include "arena/player/player_record.h"
#include "arena/player/zombie_sound_manager.h"
#include "shared/zombie/immunity.h"
#include "shared/zombie/order_control.h"
#include "shared/zombie/score_count_up.h"
#include "shared/zombie/turbo.h"
#include "shared/zombie/turning.h"

namespace morvane {

struct OrderControlSP : OrderControlCore {
  explicit OrderControlSP(Object& object) : OrderControlCore(object, 0.075s) {}
};

/// The player's zombie in either arena mode: its lives, levels and score. The mode decides whom it eats.
class ArenaPlayer : public ArenaZombie {
 public:
  ArenaPlayer(Object& object, FormTable forms, float gameSpeed);

  bool InTurbo() const override { return turbo.turboOnlyOneTime; }

  /// Starts again from level 1.
  void UpdateZombieRespawn();
  /// Goes on with the level, the kills and the score.
  void UpdateZombieRespawnContinue();
  void OpenRateMorvane();

  /// One more kill of this life, of whatever kind, and the level that it may bring.
  void AddKill();
  void AddZombiePoints(int points);
  void ActivateLightnings();

  void OnStart() override;
  void OnFrame() override;
  void OnTriggerStay(Object& other) override { SlideOn(other); }
  void OnTriggerEnd(Object& other) override { StepOff(other); }
  void OnTurboStarted() override { zombieSound->TurboSound(); }

  Immunity& immunity;

 protected:
  /// Gives a new or continued life its colours.
  virtual void Dress(bool continued) = 0;
  virtual void ShowDeath() = 0;
  /// Runs eight times a second.
  virtual void Communicate();

  void CreditKill(const Zombie& victim, std::optional<Team> superVictim = {});
  void CreditCritter();
  void BeEatenBy(Object& eater);
  void BeKilledByHazard() { eated = bombDead = true; }
  void CalculateSliderValue();

  Turbo& turbo;
  MatchCards cards;
  UIManagerSP* zombieUI = nullptr;
  ControllerSP* zombieController = nullptr;
  ZombieSoundManager* zombieSound = nullptr;
  /// Whether the score takes the zombie's colour again when it has counted up.
  bool scoreWearsColor = true;

 private:
  void InitializeZombiePlayer();
  void InitializeZombiePlayerContinue();
  void BeginLife(int level, bool continued);
  void LeaveDeath();
  void UpdateZombieDeath();
  void ActivateRespawnButton();
  void UpdateZombieLevel();
  void GetLevel();
  void ZoomToLevel();
  void ShowScore(int shown, bool climbing);
  void CountMatchAsPlayed() { cards.OnMatchPlayed(); }

  const float gameSpeed;
  Turning& turning;
  ScoreCountUp& score;
  PlayerRecord record;
  /// What the rivals' brains notice.
  Collider& zombiesAICollider;
  SpriteRenderer& coldDown;
  Poll comunication{0.125s};
  /// A hazard killed it, so there is no eater to look at.
  bool bombDead = false;
  /// This life's continue is used up, or not yet earned.
  bool continueActivated = true;
  bool laughOnlyOneTime = false;
};

}  // namespace morvane
