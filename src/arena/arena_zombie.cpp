/*
 * Places, grows and records the zombies of an arena match. Growth runs through AssignLevel. Evolve
 * adds a three-second wait, with `eater` off and `waitForEvolution` on until ReadyEvolution clears
 * the latter.
 */
#include "arena/arena_zombie.h"

#include "arena/menu/morvane_manager.h"
#include "arena/sp_manager.h"
#include "platform/game.h"
#include "shared/zombie/order_control.h"
#include "shared/zombie/zombie_effects.h"

namespace morvane {

ArenaZombie::ArenaZombie(Object& object, const Build& build, FormTable forms)
    : Zombie(object, build),
      gameManager(scene.Get<MorvaneManager>("GameManager")),
      spManager(scene.Get<SPManager>()),
      uIVariables(object.Add<UIVariablesSP>(build.isPlayer)),
      forms(forms) {
  if (spManager.HasFootball()) figure.AddFootballCollider();
}

void ArenaZombie::GenerateRandomPosition() {
  object.SetPosition({game.random.Range(-144.0f, 286.0f), game.random.Range(-214.0f, -84.0f)});
}

void ArenaZombie::GenerateSpawnLightnings() { effects->SpawnLightnings(); }

// The order matters: LevelForm reads `zombieLevel`, and `order` is given the form just worn. A
// level of 15 is held at 13, the last row of the form tables.
void ArenaZombie::AssignLevel(int level) {
  zombieLevel = std::min(level, topLevel);
  Wear(LevelForm());
  order->AssignGround(figure.Worn());
}

void ArenaZombie::Evolve(int level) {
  eater = false;
  waitForEvolution = true;
  AssignLevel(level);
  CallAfter(3s, &ArenaZombie::ReadyEvolution);
}

void ArenaZombie::UpdateRankingRecord() {
  uIVariables.zombieScoreUI = zombieScore;
  uIVariables.zombieColorUI = zombieColor;
}

void ArenaZombie::SlideOn(const Object& ground) {
  if (ground.tag == Tag::Ice) body.SetMass(0.3f);
}

void ArenaZombie::StepOff(const Object& ground) {
  if (ground.tag == Tag::Ice) body.SetMass(defaultMass);
}

}  // namespace morvane
