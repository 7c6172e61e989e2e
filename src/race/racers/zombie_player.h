/*
 * Declares the player's racer, which ties display, sound and card updates to the events that Racer
 * reports, and keeps a slower poll of its own.
 */
#pragma once

#include "frontend/cards/card_progress.h"
#include "race/racers/racer.h"
#include "race/ui_race.h"
#include "shared/zombie/score_count_up.h"
#include "shared/zombie/zombie_sounds.h"

namespace morvane {

using SoundsRace = ZombieSounds;

/// The racer that the player steers, with its display, its sounds and its cards.
class ZombiePlayer : public Racer {
 public:
  static ZombiePlayer& Create(Scene& scene);
  explicit ZombiePlayer(Object& object);

  void ChangeColorTo(Team team) override;
  void OnTurboStarted() override { zombieSound.TurboSound(); }

  void OnStart() override;
  void OnFrame() override;
  void OnStep() override;

 private:
  // Empty because no table steers the player, and OnFrame updates its position on the slower poll.
  void FastPoll() override {}
  void TakeBarrel(Team team) override;
  void ScoreKill() override;
  void CrossEndLine() override;
  void UpdateZombieDeath() override;
  void ActivateRespawn() override;

  void TestCards() { cards.LoadCardsValues(); }
  void HandsCycleWatchDog();
  void ActiveEndRace();

  UIRace& zombieUI;
  SoundsRace& zombieSound;
  ScoreCountUp& score;
  CardProgress cards;
  Poll comunicationSlow{1s};
  // Latches that are set once and not cleared, one by the end line and one by the win.
  bool endRaceOnlyOneTime = false, winOnlyOneTime = false;
};

}  // namespace morvane
