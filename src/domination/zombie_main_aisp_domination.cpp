#include "domination/zombie_main_aisp_domination.h"

#include <utility>

#include "domination/rules.h"
#include "platform/game.h"

namespace morvane {
namespace {

constexpr std::array<int, topLevel> killsOfLevel{0, 2, 5, 9, 17, 22, 28, 35, 43, 51, 59, 67, 75};
/// By a free evolution's draw, from 1.
constexpr std::array freeKills{0, 4, 11, 12, 16};

}  // namespace

ZombieMainAISPDomination::ZombieMainAISPDomination(Object& object)
    : ArenaRival(object, DominationRivalForm) {}

void ZombieMainAISPDomination::OnStart() {
  ArenaRival::OnStart();
  InitializeFreeEvolutions();
}

void ZombieMainAISPDomination::OnFrame() {
  ArenaRival::OnFrame();
  if (eater && !waitForEvolution) GetLevel();
}

void ZombieMainAISPDomination::UpdateZombieDeath() {
  ArenaRival::UpdateZombieDeath();
  effects->SpawnSmoke(Team::Cyan);  // of the size it died at
  zombieLevel = 1;
}

void ZombieMainAISPDomination::OnTriggerBegin(Object& other) {
  if (other.tag == Tag::LaserBlue && !InTurbo()) TakeLaser();
  if (other.tag == Tag::Zombie) MeetZombie(other.Get<ArenaZombie>());
  if (other.tag == Tag::Seagull && !std::exchange(killSeagullOneTime, true)) EatCritter();
  if (other.tag == Tag::Explossion) eated = true;
}

void ZombieMainAISPDomination::MeetZombie(const ArenaZombie& other) {
  if (Outsizes(other, *this)) eated = true;
  // Another rival only counts as a meal when it was caught with the laser's help.
  const bool counts = other.isPlayer || (InTurbo() && !other.InTurbo());
  if (!Outsizes(*this, other) || !counts) return;

  ++kills;
  GetLevel();
  GetLevel();
  if (!EvolvesFreely()) return;
  FreeAIEvolution();
  AddZombiePoints(PointsFor(other.zombieLevel));
}

void ZombieMainAISPDomination::EatCritter() {
  ++kills;
  AddZombiePoints(PointsFor(2));
  CallAfter(2s, &ZombieMainAISPDomination::KillSeagullAgain);
  FreeAIEvolution();
  GetLevel();
  GetLevel();
}

// The laser ends the timed evolutions and re-arms the critter meal, but the respawn and its colliders still
// come.
void ZombieMainAISPDomination::TakeLaser() {
  CancelCalls(&ZombieMainAISPDomination::StartFreeEvolutions);
  CancelCalls(&ZombieMainAISPDomination::KillSeagullAgain);
  KillSeagullAgain();
  turbo.ActiveZombieTurbo();
}

void ZombieMainAISPDomination::GetLevel() {
  if (EvolvesFreely()) FreeAIEvolution();
  if (!zombieAI->playerFar) pointsMult = 1;
  Evolve(static_cast<int>(std::ranges::upper_bound(killsOfLevel, kills) - killsOfLevel.begin()));
  AddZombiePoints(100 * pointsMult);
}

void ZombieMainAISPDomination::FreeAIEvolution() {
  if (!startFreeEvolutions) return;
  const int draw = pointsMult = game.random.Range(1, 6);
  // The best draw pays only after an earlier one in this life.
  if (draw < 5 || evolutionsCounter > 0) kills += freeKills[draw - 1];
  evolutionsCounter += draw;
}

void ZombieMainAISPDomination::InitializeFreeEvolutions() {
  CallAfter(15s, &ZombieMainAISPDomination::StartFreeEvolutions, 1);
  if (!zombieAI->playerFar) return;
  freeEvolutionValue = game.random.Range(0, 10);
  eater = freeEvolutionValue <= 5;
}

void ZombieMainAISPDomination::StartFreeEvolutions(int step) {
  if (freeEvolutionValue > 2 || !zombieAI->playerFar) return;
  kills = game.random.Range(1, 8);
  startFreeEvolutions = true;
  GetLevel();
  startFreeEvolutions = step != 2;
  CallAfter(10s, &ZombieMainAISPDomination::StartFreeEvolutions, std::min(step + 1, 3));
}

}  // namespace morvane
