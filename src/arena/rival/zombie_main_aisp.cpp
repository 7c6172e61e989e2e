/*
 * Gives classic rivals their meals, hazards and growth. Near the player a rival earns kills and
 * points one meal at a time; out of sight of a living player it grows by random draws, which set
 * the kills directly. Both ways end in TestKills, which raises the level when the kills hit a
 * threshold. Fatal contacts only set eated, and the base class handles the death on a later frame.
 */
#include "arena/rival/zombie_main_aisp.h"

#include <utility>

#include "arena/menu/morvane_manager.h"
#include "arena/sp_manager.h"

namespace morvane {
namespace {

// Must stay sorted for the binary search in TestKills. Only an exact match counts: 7 kills raise
// the level, 8 do not.
constexpr std::array killsForLevelUp{2, 4, 7, 12, 16, 20, 25, 30};

/// What a free evolution of so many levels sets the kills to, from which draw of a life on.
struct FreeEvolution {
  int levels, kills, fromDraw;
};
// Rows are tried in order and the last match wins: a draw of 3 levels sets 4 kills at first, but 7
// from the third draw of a life on.
constexpr auto freeEvolutions = std::to_array<FreeEvolution>(
    {{2, 2, 1}, {3, 4, 1}, {3, 7, 3}, {4, 12, 4}, {5, 16, 6}, {6, 20, 8}, {7, 25, 10}, {8, 30, 10}});

}  // namespace

ZombieMainAISP::ZombieMainAISP(Object& object)
    : ArenaRival(object, RivalForm), states(object.Add<ClassicStates>(*this, turbo, 7s, 7s)) {
  // The base class starts both at 0, which would make a level-up add nothing.
  levelsMult = pointsMult = 1;
  // About half of the rivals on a pirates map can fire the cannons; for the others the pointer
  // stays null and OnTriggerStay passes the ships by.
  if (spManager.piratesMap && game.random.Range(0, 2) == 0)
    piratesEvent = &scene.Get<ShipCannons>("PiratesEvent");
}

void ZombieMainAISP::InitializeZombiePlayer() {
  GenerateRandomColor();
  ArenaRival::InitializeZombiePlayer();
  GenerateSpawnLightnings();
}

void ZombieMainAISP::UpdateZombieDeath() {
  ArenaRival::UpdateZombieDeath();
  if (gameManager.templesMap) states.ReadyPoisonAgain();
  if (const auto team = TeamOf(zombieColor)) effects->SpawnSmoke(*team);
}

void ZombieMainAISP::Communicate() {
  ArenaRival::Communicate();
  activeStorm = spManager.stormIsActive;
}

void ZombieMainAISP::OnFrame() {
  ArenaRival::OnFrame();
  if (activeStorm && !stormOnlyOne && (gameManager.graveyardMap || gameManager.snowMap)) {
    stormOnlyOne = true;
    states.GenerateRandomStormColor();
    CallAfter(3s, &ZombieMainAISP::ReadyStorm);
  }
  states.ActiveYeti();
}

void ZombieMainAISP::OnTriggerBegin(Object& other) {
  if (const auto team = turbo.OfferedBy(other)) turbo.TakeBarrel(*team);
  states.CatchFrom(other);
  switch (other.tag) {
    case Tag::Zombie: MeetZombie(other); break;
    case Tag::Dino: MeetBeast(); break;
    case Tag::Seagull: MeetCritter(); break;
    case Tag::Explossion: eated = true; break;
    default: break;
  }
}

void ZombieMainAISP::OnTriggerStay(Object& other) {
  if (spManager.piratesMap || gameManager.snowMap) SlideOn(other);
  if (const auto ship = ShipOf(other.tag); ship && piratesEvent && !cannonOnlyOneTime) FireCannons(*ship);
}

void ZombieMainAISP::OnTriggerEnd(Object& other) {
  if (gameManager.snowMap) StepOff(other);
}

void ZombieMainAISP::MeetZombie(Object& other) {
  const Layer own = object.layer;
  if (Eats(other.layer, own) || other.layer == Layer::Super || own == Layer::Poisoned) {
    eated = true;
    otherEater = other;
  }
  // Whoever eats a poisoned rival is poisoned in turn.
  if (own == Layer::Poisoned) other.Get<ClassicStates>().StartPoisonEat();
  if (!Eats(own, other.layer)) return;

  // With the player dead and out of range neither branch applies, and the meal earns nothing.
  if (EvolvesFreely()) {
    FreeAIEvolution();
    TestKills();
  } else if (!zombieAI->playerFar) {
    Credit(1, PointsFor(other.Get<Zombie>().zombieLevel));
  }
}

void ZombieMainAISP::MeetBeast() {
  if (!EatsBeasts()) {
    eated = true;
  } else if (!std::exchange(killDinoOnlyOneTime, true)) {
    Credit(5, 2000);
    CallAfter(5s, &ZombieMainAISP::ReadyKillDino);
  }
}

void ZombieMainAISP::MeetCritter() {
  if (gameManager.snowMap) {
    states.yeti = true;
  } else if (!std::exchange(killSeagullOneTime, true)) {
    ++kills;
    AddZombiePoints(PointsFor(2));
    CallAfter(5s, &ZombieMainAISP::KillSeagullAgain);
  }
}

void ZombieMainAISP::FireCannons(int ship) {
  // A rival stands still while it fires unless it is chasing the player; ReadyCannonsAgain sets it
  // moving after four seconds.
  if (!zombieAI->seek) SetMoving(false);
  cannonOnlyOneTime = true;
  piratesEvent->StartShipShot(ship);
  piratesEvent->TestShooterBot(*this);
  CallAfter(4s, &ZombieMainAISP::ReadyCannonsAgain);
}

void ZombieMainAISP::ReadyCannonsAgain() {
  cannonOnlyOneTime = false;
  SetMoving(true);
}

// The score of the dead has been reset, and a credit now would carry into the next life.
void ZombieMainAISP::KillBallCannon() {
  if (!death) Credit(1, 100);
}

void ZombieMainAISP::Credit(int moreKills, int points) {
  kills += moreKills;
  AddZombiePoints(points);
  TestKills();
}

void ZombieMainAISP::TestKills() {
  if (std::ranges::binary_search(killsForLevelUp, kills)) GetLevel();
}

void ZombieMainAISP::GetLevel() {
  // A free rival draws again here, so the levels gained come from this draw and not from the one
  // that set off the level-up. Both count in evolutionsCounter.
  if (EvolvesFreely()) FreeAIEvolution();
  // In the player's sight growth is back to one level and 100 points at a time.
  if (!zombieAI->playerFar) levelsMult = pointsMult = 1;
  Evolve(zombieLevel + levelsMult);
  AddZombiePoints(100 * pointsMult);
  if (!death) GenerateSpawnLightnings();
}

void ZombieMainAISP::FreeAIEvolution() {
  levelsMult = game.random.Range(2, 9);
  // Points grow with the levels: a draw of 3 gives a multiplier of 6, so GetLevel adds 600 points.
  pointsMult = 2 * levelsMult;
  ++evolutionsCounter;
  for (const FreeEvolution& evolution : freeEvolutions) {
    // If no row matches, as with 5 levels on a first draw, the kills stay as they were.
    if (evolution.levels == levelsMult && evolutionsCounter >= evolution.fromDraw) kills = evolution.kills;
  }
}

}  // namespace morvane
