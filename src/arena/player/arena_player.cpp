/*
 * Carries the player's zombie from spawn through kills, levels and death to its next life. Being
 * eaten or killed by a hazard only sets flags; OnFrame sees them and runs UpdateZombieDeath, and
 * three seconds later a respawn button appears, whose handler goes through LeaveDeath and
 * BeginLife. A credited meal passes through AddKill, which moves the bar and the level, and then
 * AddZombiePoints, which hands the score to the manager and the cards. The bar, the level and the
 * meal cards all depend on kills.
 */
#include "arena/player/arena_player.h"

#include <utility>

#include "arena/menu/morvane_manager.h"
#include "arena/sp_manager.h"
#include "frontend/aplication_manager.h"
#include "platform/ui/button.h"
#include "shared/collider_kinds.h"
#include "shared/depth.h"
#include "shared/effects.h"
#include "shared/zombie/zombie_effects.h"

namespace morvane {
namespace {

// Entry i is the kill count that brings level i + 2: 2 kills give level 2, 75 give level 13. The
// list must stay sorted for the binary search, and in step with the arithmetic in
// CalculateSliderValue.
constexpr std::array killsForLevelUp{2, 5, 9, 14, 20, 27, 35, 43, 51, 59, 67, 75};
/// How long a match must last to count towards the cards for playing.
constexpr Seconds cardsTime = 30s;

}  // namespace

// The card callback uses zombieUI, which is null until OnStart, so no card may be awarded before
// then.
ArenaPlayer::ArenaPlayer(Object& object, FormTable forms, float gameSpeed)
    : ArenaZombie(object, {.isPlayer = true, .defaultMass = 0.7f, .drag = 3}, forms),
      immunity(object.Add<Immunity>(*this)),
      turbo(object.Add<Turbo>(*this)),
      cards({game, [this](int card) { zombieUI->GetCard(card); }}, gameManager, gameManager.booGirlSelected),
      gameSpeed(gameSpeed),
      turning(object.Add<Turning>(*this)),
      score(
          object.Add<ScoreCountUp>(*this, [this](int shown, bool climbing) { ShowScore(shown, climbing); })),
      record(game.store),
      zombiesAICollider(object.AddChild("PlayerMark").Add<Collider>(kinds::player, Shape::Box({2, 2}))),
      coldDown(AddAnimatedSprite(figure.ring->object.AddChild("ColdDown"), "coldDown", orders::shadows + 2)) {
  girl = gameManager.booGirlSelected;
  zombiesAICollider.object.tag = Tag::Player;
  zombiesAICollider.SetEnabled(false);
  figure.MarkAsPlayer();
}

void ArenaPlayer::OnStart() {
  ArenaZombie::OnStart();
  zombieUI = &object.Get<UIManagerSP>();
  zombieController = &object.Get<ControllerSP>();
  zombieSound = &object.Get<ZombieSoundManager>();
  scene.Get<Button>("RespawnButton").OnClick(*this, &ArenaPlayer::UpdateZombieRespawn);
  scene.Get<Button>("NoThanksButton").OnClick(*this, &ArenaPlayer::UpdateZombieRespawn);
  scene.Get<Button>("RespawnButtonContinue").OnClick(*this, &ArenaPlayer::UpdateZombieRespawnContinue);
  scene.Get<Button>("RateYes").OnClick(*this, &ArenaPlayer::OpenRateMorvane);

  ActivateLightnings();
  InitializeZombiePlayer();
  uIVariables.zombieNameUI = zombieName;
  // Scheduled once, from the start; a death or respawn does not restart the count.
  CallAfter(cardsTime, &ArenaPlayer::CountMatchAsPlayed);
}

void ArenaPlayer::OnFrame() {
  turning.UpdateFacing();
  if (comunication.Due(Now())) Communicate();
  if (eated && !death) UpdateZombieDeath();
  zombiesAICollider.SetEnabled(figure.IsTouchable());
}

void ArenaPlayer::Communicate() {
  UpdateAnimator();
  UpdateRankingRecord();
  zombieUI->SetSkullSliderPositon();
  immunity.TestInmunityRenderer();
}

void ArenaPlayer::InitializeZombiePlayer() {
  kills = 0;
  BeginLife(1, false);
  score.ResetScore();
  body.SetMass(defaultMass);
  // After the first laugh, a new life laughs again only if level 2 or 5 was reached in between,
  // where GetLevel clears the flag.
  if (!std::exchange(laughOnlyOneTime, true))
    girl ? zombieSound->BoogirlLaugh() : zombieSound->SpookidLaugh();

  girl ? zombieUI->GenerateSliderBoogirlImage() : zombieUI->GenerateSliderSpookidImage();
  zombieUI->UpdateLevelUI(1, zombieColor);
  zombieUI->ResetLevelBar();
  zombieUI->SetSliderToLevel1();
  cards.OnNewLife();
}

void ArenaPlayer::InitializeZombiePlayerContinue() {
  BeginLife(zombieLevel, true);
  zombieUI->ActiveSliderWatchDog();
  cards.OnContinue();
}

// Shared by fresh and continued lives. The level is assigned before the zoom that looks it up, and
// the camera is called back because death may have left it on the eater. The kill count is drawn
// here, so a fresh life must zero it first.
void ArenaPlayer::BeginLife(int level, bool continued) {
  game.timeScale = gameSpeed;
  GenerateRandomPosition();
  AssignLevel(level);
  ZoomToLevel();
  zombieController->FollowPlayerCam();
  Dress(continued);
  UpdateZombieName(gameManager.menuName);
  zombieUI->UpdateKills(zombieColor, kills);
  GenerateSpawnLightnings();
  CallAfter(0.4s, &ArenaPlayer::ActivateLightnings);
  immunity.ActiveSpawnInmunity();
}

void ArenaPlayer::ActivateLightnings() {
  zombieUI->ActiveLightning();
  zombieSound->Lightning();
}

void ArenaPlayer::BeEatenBy(Object& eater) {
  eated = true;
  otherEater = eater;
  cards.OnEaten();
  record.CountDeath();
}

void ArenaPlayer::UpdateZombieDeath() {
  Fall();
  zombieController->poison = false;
  // Here otherEater may still name the eater of an earlier life, so bombDead keeps the camera off
  // it after a death by hazard.
  if (!bombDead && otherEater) zombieController->ChangeCameraView(otherEater->Get<Zombie>());
  ShowDeath();
  zombieUI->DissablePoisonSmoke();
  zombieUI->ActiveDeath();

  zombieSound->DissableTurboSound();
  zombieSound->ZombieSqueeze();
  zombieSound->Dead();
  spManager.PauseGameMusic();
  zombieSound->PlayMusicRespawning();
  if (gameManager.vibrationIsActive) game.device.vibrate();

  cards.OnDeath();
  CallAfter(3s, &ArenaPlayer::ActivateRespawnButton);
}

void ArenaPlayer::ActivateRespawnButton() {
  // Offering a continue uses it up, taken or not; a death at level 1 stops at the first test and
  // spends nothing. Reach level 2 and die at 3: it is offered. Go on and die at 4: plain respawn.
  // Reach 5 and the offer is open again.
  if (zombieLevel < 2 || std::exchange(continueActivated, true)) {
    zombieUI->ActiveRespawnButton();
  } else {
    zombieUI->ActivateRespawnBottonContinue();
  }
}

void ArenaPlayer::LeaveDeath() {
  Rise();
  bombDead = false;
  coldDown.object.Get<Animator>().Rebind();
  zombieUI->StopContinueTime();
  zombieUI->DissableDeath();
  zombieUI->DissableRespawnButton();
  zombieUI->ActiveLightning();
  zombieSound->Touch();
  zombieSound->StopMusicRespawning();
  spManager.PlayGameMusic();
}

void ArenaPlayer::UpdateZombieRespawn() {
  LeaveDeath();
  InitializeZombiePlayer();
  UpdateRankingRecord();  // the last life's score must not earn this life a lead
  continueActivated = false;
  scene.Get<RankingMatchSP>().card48OneTime = false;
}

void ArenaPlayer::UpdateZombieRespawnContinue() {
  LeaveDeath();
  InitializeZombiePlayerContinue();
  if (record.CountContinue()) zombieUI->ActiveRate();
}

void ArenaPlayer::OpenRateMorvane() {
  record.SaveRated();
  gameManager.object.Get<AplicationManager>().OpenRateMorvane();
  zombieUI->DissableRate();
}

void ArenaPlayer::CreditKill(const Zombie& victim, std::optional<Team> superVictim) {
  zombieSound->ZombieSqueeze();
  record.CountKill();
  AddKill();
  AddZombiePoints(PointsFor(victim.zombieLevel));
  // Comes after AddKill because the card windows include this kill: a life's first meal arrives
  // with kills at 1.
  cards.OnMeal({kills, victim.zombieLevel, superVictim});
}

// A critter raises kills like a zombie does and pays as a level 2 victim, but counts neither in
// the record nor for the meal cards.
void ArenaPlayer::CreditCritter() {
  zombieSound->ZombieSqueeze();
  AddKill();
  AddZombiePoints(PointsFor(2));
}

void ArenaPlayer::AddKill() {
  ++kills;
  CalculateSliderValue();
  UpdateZombieLevel();
  zombieUI->UpdateKills(zombieColor, kills);
  zombieUI->StartFilling();
}

// From level 8 on, every level reuses the stretch of the bar from 27 to 35.
void ArenaPlayer::CalculateSliderValue() {
  if (kills < 1 || kills > killsForLevelUp.back()) return;
  // Kills 36 to 43 give 27 to 34, and 44 starts again at 27, just after a new level. Past 75 no
  // further level comes, so the bar is left as it is.
  zombieUI->FillTowards(static_cast<float>(kills <= 35 ? kills : 27 + (kills - 36) % 8));
}

void ArenaPlayer::UpdateZombieLevel() {
  // AddKill raises kills by one at a time, so an exact match cannot skip a threshold.
  if (std::ranges::binary_search(killsForLevelUp, kills)) GetLevel();
}

void ArenaPlayer::GetLevel() {
  // Goes first, since the zoom, colour, sounds and cards below read the new level.
  Evolve(zombieLevel + 1);
  ZoomToLevel();
  ActivateLightnings();
  if (!death) GenerateSpawnLightnings();
  coldDown.color = zombieColor;
  coldDown.object.Get<Animator>().SetTrigger("ActivateColdDown");
  girl ? zombieSound->LaughGirl(zombieLevel) : zombieSound->Laugh(zombieLevel);
  if (zombieLevel == 2 || zombieLevel == 5) continueActivated = laughOnlyOneTime = false;
  cards.OnLevelUp(zombieLevel);
}

void ArenaPlayer::ZoomToLevel() {
  zombieController->ControlZoomCam();
  zombieController->CameraZoomManager();
}

void ArenaPlayer::AddZombiePoints(int points) {
  score.AddZombiePoints(points, zombieColor);
  gameManager.playerCurrentScore = zombieScore;
  gameManager.TestHighScore();
  gameManager.SetCurrentScore();
  cards.OnScore(zombieScore);
}

void ArenaPlayer::ShowScore(int shown, bool climbing) {
  zombieUI->UpdateScoreUI(shown);
  // Yellow while counting up; afterwards the zombie's colour, or no change when scoreWearsColor is
  // off.
  if (climbing || scoreWearsColor) zombieUI->SetScoreColor(climbing ? colors::yellow : zombieColor);
}

}  // namespace morvane
