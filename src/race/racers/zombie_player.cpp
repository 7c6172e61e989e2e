/*
 * Adds the player's display, sounds and cards to the shared racer rules, with overrides that call
 * the Racer version and put feedback around it. Crossing the line stops the racer and ends the
 * race a second later. A win is noticed after that, by watching the flag that RankingRace sets
 * when it fills the podium.
 */
#include "race/racers/zombie_player.h"

#include <utility>

#include "race/game_manager_race.h"
#include "race/racers/player_controller.h"

namespace morvane {
namespace {

constexpr int threeFinishesCard = 56, winCard = 63;

}  // namespace

ZombiePlayer& ZombiePlayer::Create(Scene& scene) {
  return Racer::Create<ZombiePlayer, PlayerController>(scene, "ZombiePlayer");
}

ZombiePlayer::ZombiePlayer(Object& object)
    : Racer(object, true, 5),
      zombieUI(object.Add<UIRace>(*this)),
      zombieSound(object.Add<SoundsRace>()),
      score(object.Add<ScoreCountUp>(*this,
                                     [this](int shown, bool climbing) {
                                       zombieUI.UpdateScoreUI(shown);
                                       // Yellow while the shown score catches up, then the racer's
                                       // own colour again.
                                       zombieUI.SetScoreColor(climbing ? colors::yellow : zombieColor);
                                     })),
      cards(game, [this](int card) { zombieUI.GetCard(card); }) {
  figure.MarkAsPlayer();
}

void ZombiePlayer::OnStart() {
  const auto& gameManager = scene.Get<GameManagerRace>("GameManagerRace");
  // Set before Racer::OnStart, which passes the name on to UpdateZombieName.
  zombieName = gameManager.playerName.empty() ? "You" : gameManager.playerName;
  Racer::OnStart();
  TestCards();
  game.timeScale = raceTimeScale;
}

void ZombiePlayer::ChangeColorTo(Team team) {
  Racer::ChangeColorTo(team);
  zombieUI.SetScoreColor(zombieColor);
  zombieUI.UpdateKills(zombieColor, kills);
  zombieUI.ActiveHands(team);
}

void ZombiePlayer::OnFrame() {
  Racer::OnFrame();
  if (!comunicationSlow.Due(Now())) return;
  HandsCycleWatchDog();
  // The player's record is refreshed here once a second, so its place in the rows can lag by about
  // that much.
  UpdatePosition();
}

void ZombiePlayer::HandsCycleWatchDog() {
  if (const auto team = TeamOf(zombieColor)) zombieUI.ActiveHands(*team);
}

void ZombiePlayer::OnStep() {
  // The exchange is reached only after a win, so the card advances once and no earlier.
  if (ranking.win && !std::exchange(winOnlyOneTime, true)) cards.Advance(winCard);
}

void ZombiePlayer::TakeBarrel(Team team) {
  zombieSound.ChangeColor();
  Racer::TakeBarrel(team);
}

void ZombiePlayer::ScoreKill() {
  zombieSound.ZombieSqueeze();
  zombieUI.UpdateKills(zombieColor, kills);
  score.AddZombiePoints(points1, zombieColor);
}

void ZombiePlayer::UpdateZombieDeath() {
  // Clears the bite first, so that the check in Racer::OnFrame does not start this death again.
  eated = false;
  Racer::UpdateZombieDeath();
  if (const auto team = TeamOf(zombieColor)) zombieUI.ActiveDead(*team);
  zombieUI.ActiveDeath();
  zombieSound.DissableTurboSound();
  zombieSound.ZombieSqueeze();
  zombieSound.Dead();
}

void ZombiePlayer::ActivateRespawn() {
  Racer::ActivateRespawn();
  zombieUI.DissableDeath();
  zombieSound.DissableTurboSound();
}

void ZombiePlayer::CrossEndLine() {
  // Touching the line again must not end the race or advance the card twice.
  if (std::exchange(endRaceOnlyOneTime, true)) return;
  CallAfter(1s, &ZombiePlayer::ActiveEndRace);
  cards.Advance(threeFinishesCard);
}

void ZombiePlayer::ActiveEndRace() {
  SetMoving(false);
  raceManager.ActivateEndRace();
}

}  // namespace morvane
