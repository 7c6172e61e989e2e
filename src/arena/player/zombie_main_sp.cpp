/*
 * Turns what the player's zombie touches, and the weather of the map, into meals, deaths, points,
 * sounds and card progress. Trigger callbacks sort other objects by tag and hand them to the Meet
 * methods, while the frame callback polls for storms and for kills still owed from a beast.
 * Repeatable events share one pattern: a flag is set as the event is handled, and a delayed call
 * to a small Ready or Again method clears it. A barrel cuts several of those waits short.
 */
#include "arena/player/zombie_main_sp.h"

#include <utility>

#include "arena/menu/morvane_manager.h"
#include "arena/sp_manager.h"

namespace morvane {

// The pointers to the ball and the cannons are null on other maps. OnStep tests for the ball, but
// the ship code does not test for the cannons, so objects with a ship's tag belong only on a
// pirates map.
ZombieMainSP::ZombieMainSP(Object& object)
    : ArenaPlayer(object, PlayerForm, 1.45f),
      states(object.Add<ClassicStates>(*this, turbo, 6.3s, 9s)),
      ballSP(spManager.HasFootball() ? &scene.Get<Football>("BallSP(Clone)") : nullptr),
      piratesEvent(spManager.piratesMap ? &scene.Get<ShipCannons>("PiratesEvent") : nullptr) {}

void ZombieMainSP::ChangeColorTo(Team team) {
  ArenaPlayer::ChangeColorTo(team);
  zombieUI->SetScoreColor(zombieColor);
  zombieUI->SetFillColor(zombieColor);
  zombieUI->UpdateKills(zombieColor, kills);
  zombieUI->ActiveHands(team);
}

// A colour that belongs to no team shows neither the dead figure nor the smoke.
void ZombieMainSP::ShowDeath() {
  if (const auto team = TeamOf(zombieColor)) {
    zombieUI->ActiveDead(*team);
    effects->SpawnSmoke(*team);
  }
}

void ZombieMainSP::Communicate() {
  ArenaPlayer::Communicate();
  activeStorm = spManager.stormIsActive;
}

void ZombieMainSP::OnFrame() {
  ArenaPlayer::OnFrame();
  if (activeStorm && !stormOnlyOne) ReactToStorm();
  if (slowTick.Due(Now())) HandsCycleWatchDog();
  // The count is tested first, so the timer is polled only while kills are owed.
  if (dinoKillsLeft > 0 && dinoTick.Due(Now())) AddDinoKills();
  states.ActiveYeti();
}

void ZombieMainSP::OnStep() {
  if (!ballSP || !(ballSP->goal1 || ballSP->goal2) || !ballSP->playerKick || goalOnlyOneTime) return;
  goalOnlyOneTime = true;
  // The goal flags are read on each step, so without this three-second guard one goal would pay
  // its 200 points again and again.
  CallAfter(3s, &ZombieMainSP::ReadyGoalAgain);
  AddZombiePoints(200);
  cards.OnGoal();
}

void ZombieMainSP::OnTriggerBegin(Object& other) {
  if (const auto team = turbo.OfferedBy(other)) TakeBarrel(*team);
  if (const auto ship = ShipOf(other.tag); ship && !cannonOnlyOneTime) StartCannons(*ship);
  const bool caught = states.CatchFrom(other);
  if (caught && other.tag == Tag::Twister) cards.OnFrozen();
  if (caught && other.tag == Tag::Jelly) cards.OnJelly();

  switch (other.tag) {
    case Tag::Zombie: MeetZombie(other); break;
    case Tag::Dino: MeetBeast(); break;
    case Tag::Seagull: MeetCritter(); break;
    case Tag::Fire: cards.OnFire(); break;
    case Tag::Ball: zombieSound->Ball(); break;
    case Tag::Explossion:
      BeKilledByHazard();
      cards.OnExplosion();
      break;
    default: break;
  }
}

// Entering a ship's zone has already started the cannons and set the guard, so the cannon branch
// here runs once the guard is clear again, normally after four seconds, and then repeats while the
// player stays.
void ZombieMainSP::OnTriggerStay(Object& other) {
  ArenaPlayer::OnTriggerStay(other);
  if (const auto ship = ShipOf(other.tag); ship && !cannonOnlyOneTime) {
    StartCannons(*ship);
    piratesEvent->TestShooterPlayer(*this);
    zombieController->ChangeCameraShot();
    cards.TestCard58();
    cards.TestCard64();
  }
  if ((other.tag == Tag::Trap1 || other.tag == Tag::Trap2) && !std::exchange(switchOnlyOneTime, true)) {
    zombieController->ChangeCameraSpikes();
    CallAfter(5s, &ZombieMainSP::ReadySpikesAgain);
  }
}

void ZombieMainSP::OnTriggerEnd(Object& other) {
  ArenaPlayer::OnTriggerEnd(other);
  if (const auto ship = ShipOf(other.tag)) piratesEvent->StopShipShot(*ship);
}

// A barrel is a fresh start: it calls off a coming storm change, and re-arms four guards at once. The storm's
// guard waits while the storm still blows, or that same storm would strike again.
void ZombieMainSP::TakeBarrel(Team team) {
  CancelCalls(&ZombieMainSP::GenerateRandomStormColor);
  for (const auto rearm : {&ZombieMainSP::KillSeagullAgain, &ZombieMainSP::ReadyStorm,
                           &ZombieMainSP::EatDinoReady, &ZombieMainSP::ReadyCannonsAgain}) {
    if (rearm == &ZombieMainSP::ReadyStorm && activeStorm) continue;
    // The pending call goes before the guard is cleared by hand. Left in place, it could fire
    // early into the next event's wait and clear a guard that had just been set.
    CancelCalls(rearm);
    (this->*rearm)();
  }
  zombieSound->ChangeColor();
  turbo.TakeBarrel(team);
  cards.OnBarrel();
}

// Being eaten and eating are decided separately, so one contact can do both. A poisoned player
// dies on touching any zombie and passes the poison on to it, and a poisoned victim counts as a
// meal whatever the player's layer.
void ZombieMainSP::MeetZombie(Object& other) {
  const Layer own = object.layer;
  if (Eats(other.layer, own) || own == Layer::Poisoned) BeEatenBy(other);
  if (own == Layer::Poisoned) other.Get<ClassicStates>().StartPoisonEat();
  if (!Eats(own, other.layer) && other.layer != Layer::Poisoned) return;

  // The victim's team is passed on only when the player is in the super state, since that is what
  // the cards for super meals look at.
  CreditKill(other.Get<Zombie>(), own == Layer::Super ? TeamOf(other.layer) : std::nullopt);
  if (own == Layer::Green && other.layer == Layer::Cyan) CallAfter(1.5s, &ZombieMainSP::CalculateSliderValue);
}

void ZombieMainSP::MeetBeast() {
  if (!EatsBeasts()) {
    BeKilledByHazard();
    cards.OnBitten();
  } else if (!std::exchange(eatDinoOnlyOneTime, true)) {
    CallAfter(10s, &ZombieMainSP::EatDinoReady);
    // A beast is worth five kills, paid out by AddDinoKills one at a time, 1.6 seconds apart, so
    // about eight seconds in all. A barrel can allow another beast before they run out; that one
    // still earns its 2000 points but does not top up the count.
    if (dinoKillsLeft == 0) dinoKillsLeft = 5;
    zombieSound->ZombieSqueeze();
    AddZombiePoints(2000);
    if (IsPurple()) cards.OnPurpleBeastMeal();
  }
}

void ZombieMainSP::AddDinoKills() {
  --dinoKillsLeft;
  AddKill();
  CallAfter(1s, &ZombieMainSP::CalculateSliderValue);
}

// Among the pirates it is a seagull, and a meal; elsewhere a snowman, and the yeti form.
void ZombieMainSP::MeetCritter() {
  // Only the seagull branch schedules the guard's release. After a snowman the guard holds until
  // the yeti form ends, in OnYetiChanged, or until a barrel clears it.
  if (std::exchange(killSeagullOneTime, true)) return;
  if (gameManager.piratesMap) {
    cards.OnSeagull();
    CreditCritter();
    CallAfter(5s, &ZombieMainSP::KillSeagullAgain);
  } else {
    // The exchange yields the form before this snowman: the first one advances cards 61 and 67,
    // and one met while still a yeti advances 61 alone.
    cards.OnSnowman(std::exchange(states.yeti, true));
  }
}

void ZombieMainSP::StartCannons(int ship) {
  cannonOnlyOneTime = true;
  piratesEvent->StartShipShot(ship);
  CallAfter(4s, &ZombieMainSP::ReadyCannonsAgain);
}

void ZombieMainSP::KillBallCannon() {
  zombieSound->ZombieSqueeze();
  AddKill();
  AddZombiePoints(100);
  cards.OnCannonKill();
}

// While the storm lasts this runs again every three seconds, as ReadyStorm clears the guard. On
// maps without a storm reaction it only renews the guard.
void ZombieMainSP::ReactToStorm() {
  stormOnlyOne = true;
  CallAfter(3s, &ZombieMainSP::ReadyStorm);
  if (!gameManager.graveyardMap && !gameManager.snowMap && !gameManager.cityMap) return;
  CallAfter(1s, &ZombieMainSP::GenerateRandomStormColor);
  gameManager.cityMap ? ActivateNuclearSmoke() : ActivateLightnings();
  cards.OnStorm();
}

void ZombieMainSP::GenerateRandomStormColor() {
  // The flag takes the result of the draw, so it blocks further draws only if that result was
  // true. With the draw one second into a reaction and the release 1.2 seconds later, it is clear
  // by 2.2 seconds, before the next reaction.
  if (!stormColorOnlyOneTime) stormColorOnlyOneTime = states.GenerateRandomStormColor();
  CallAfter(1.2s, &ZombieMainSP::ReadyStormColorAgain);
}

void ZombieMainSP::ActivateNuclearSmoke() {
  PlayNuclearSmokeSound();
  ActivateNuclearSmokeEffect();
}

void ZombieMainSP::HandsCycleWatchDog() {
  if (const auto team = TeamOf(zombieColor)) zombieUI->ActiveHands(*team);
}

void ZombieMainSP::OnYetiChanged(bool isYeti) {
  zombieSound->Squeeze();
  isYeti ? zombieSound->YetiLaugh() : KillSeagullAgain();
}

void ZombieMainSP::OnPoisonChanged(bool poisoned) {
  zombieController->poison = poisoned;
  poisoned ? zombieSound->PlayDart() : zombieSound->StopPoisonBubbles();
  poisoned ? zombieUI->ActivePoisonSmoke() : zombieUI->DissablePoisonSmoke();
}

void ZombieMainSP::ActivePoison() {
  // This comes before the colour is overwritten, because zombieColor does not hold the team's
  // colour afterwards.
  RememberTeam();
  zombieColor = colors::poisonColor;
  zombieUI->ActivePoisonSmoke();
}

void ZombieMainSP::DissablePoison() {
  zombieUI->DissablePoisonSmoke();
  // The layer is derived from lastColor, not from zombieColor, which this method leaves as it is.
  if (const auto team = TeamOf(lastColor)) object.layer = Traits(*team).layer;
}

}  // namespace morvane
