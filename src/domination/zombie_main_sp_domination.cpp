#include "domination/zombie_main_sp_domination.h"

#include <utility>

#include "arena/menu/morvane_manager.h"
#include "domination/rules.h"
#include "shared/zombie/zombie_effects.h"

namespace morvane {
namespace {

/// Of the player's name and trail, which tell them from the white crowd.
constexpr Color dominationColor = Color::Hex(0xffd24a);

}  // namespace

ZombieMainSPDomination::ZombieMainSPDomination(Object& object)
    : ArenaPlayer(object, DominationPlayerForm, 1.52f) {
  scoreWearsColor = false;
}

void ZombieMainSPDomination::Dress(bool continued) {
  figure.zombieNameText.color = dominationColor;
  gameManager.timeOnlyOneTime = false;
  if (continued) effects->SpawnSmoke(Team::Cyan);
}

void ZombieMainSPDomination::ShowDeath() {
  zombieUI->ActiveDead(Team::Cyan);
  effects->SpawnSmoke(Team::Cyan);
}

void ZombieMainSPDomination::OnTriggerBegin(Object& other) {
  if (other.tag == Tag::LaserBlue && !InTurbo()) TakeLaser();
  if (other.tag == Tag::Explossion) BeKilledByHazard();
  if (other.tag == Tag::Zombie) {
    const auto& rival = other.Get<ArenaZombie>();
    if (Outsizes(rival, *this)) BeEatenBy(other);
    if (Outsizes(*this, rival)) CreditKill(rival);
  }
  if (other.tag == Tag::Seagull && !std::exchange(killSeagullOneTime, true)) {
    CreditCritter();
    CallAfter(1s, &ZombieMainSPDomination::KillSeagullAgain);
  }
}

// The laser re-arms the critter meal and nothing else: a level-up guard, the match count or a lightning that
// it called off would never come back.
void ZombieMainSPDomination::TakeLaser() {
  CancelCalls(&ZombieMainSPDomination::KillSeagullAgain);
  KillSeagullAgain();
  turbo.DissableZombieTurbo();
  zombieSound->ChangeColor();
  turbo.ActiveZombieTurbo();
}

void ZombieMainSPDomination::OnTurboStarted() {
  ArenaPlayer::OnTurboStarted();
  effects->zombieTrail.startColor = dominationColor;
}

}  // namespace morvane
