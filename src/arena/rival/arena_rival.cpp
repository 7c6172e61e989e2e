/*
 * Runs the life cycle that rivals share: appear, be eaten, lie dead, come back at level 1.
 * Whatever eats a rival only sets eated; the next frame starts the death, and delayed calls carry
 * it through respawning. Derived classes extend the virtual steps for their own mode.
 */
#include "arena/rival/arena_rival.h"

#include "platform/game.h"

namespace morvane {
namespace {

constexpr Seconds lateMatch = 7200s;
constexpr std::array<float, 8> lateSpeeds{34, 36, 39, 42, 44, 47, 50, 53};

}  // namespace

ArenaRival::ArenaRival(Object& object, FormTable forms)
    : ArenaZombie(object, {.isPlayer = false, .defaultMass = 0.72f, .drag = 3}, forms),
      turbo(object.Add<RivalTurbo>(*this)) {}

Form ArenaRival::LevelForm() const {
  Form form = ArenaZombie::LevelForm();
  // Level 3 gets a speed of 39, for example; levels above 8 keep their usual speed.
  if (changeVelonlyOneTime && zombieLevel <= std::ssize(lateSpeeds)) form.speed = lateSpeeds[zombieLevel - 1];
  return form;
}

void ArenaRival::OnStart() {
  ArenaZombie::OnStart();
  GenerateRandomPosition();
  InitializeZombiePlayer();
  uIVariables.zombieNameUI = zombieName;
}

void ArenaRival::GenerateRandomPosition() {
  ArenaZombie::GenerateRandomPosition();
  // Moves it aside so that it does not reappear next to a player it had noticed.
  if (zombieAI->nearPlayer) object.MoveBy({40, 0});
}

void ArenaRival::GenerateRandomCharacter() { girl = game.random.Range(0, 2) == 1; }

void ArenaRival::InitializeZombiePlayer() {
  GenerateRandomCharacter();
  AssignLevel(1);
  UpdateZombieName(zombieName);
  body.SetMass(defaultMass);
  // For its first 2.5 seconds the figure cannot be touched, so nobody can eat it as it appears.
  DissbleCollider();
  CallAfter(2.5s, &ArenaRival::ActiveColliders);
}

void ArenaRival::OnFrame() {
  if (comunication.Due(Now())) Communicate();
  // Testing death keeps a rival that is already down from falling again and scheduling a second
  // respawn.
  if (eated && !death) UpdateZombieDeath();
}

void ArenaRival::Communicate() {
  UpdateAnimator();
  UpdateFacing();
  UpdateRankingRecord();
  if (Now() > lateMatch) ChangeZombiesVelocity();
}

void ArenaRival::OnCollisionBegin(Object& other) {
  if (other.tag == Tag::AIEndMap) object.MoveBy({0, 40});
}

void ArenaRival::UpdateZombieDeath() {
  Fall();
  zombieScore = kills = evolutionsCounter = 0;
  zombieAI->DissableColliders();
  CallAfter(3s, &ArenaRival::UpdateZombieRespawn);
}

void ArenaRival::UpdateZombieRespawn() {
  kills = evolutionsCounter = 0;
  Rise();
  GenerateRandomPosition();
  InitializeZombiePlayer();
  // The brain's colliders return one second after the body's. If the rival has died again by then,
  // ActivateAIColliders leaves them off until its next respawn.
  CallAfter(3.5s, &ArenaRival::ActivateAIColliders);
}

void ArenaRival::ActivateAIColliders() {
  if (!death) zombieAI->ActivateColliders();
}

}  // namespace morvane
