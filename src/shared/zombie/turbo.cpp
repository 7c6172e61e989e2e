/*
 * Runs the turbo: a lighter body for a fixed time, with a halo and trail in the zombie's colour. A
 * barrel ends the running turbo, changes the team, starts footprints and then a new turbo, so that
 * the effects show the new colour.
 */
#include "shared/zombie/turbo.h"

#include "shared/zombie/zombie_effects.h"

namespace morvane {

void Turbo::ActiveZombieTurbo() {
  // Without this, a turbo renewed after five seconds would be cut off three seconds later by the
  // first one's end.
  CancelCalls(&Turbo::DissableZombieTurbo);
  Engage();
}

void Turbo::DissableZombieTurbo() {
  zombie.effects->DissableTrail();
  zombie.effects->DissableHalo();
  Disengage();
}

void Turbo::Engage() {
  CallAfter(turboTime, &Turbo::DissableZombieTurbo);
  zombie.body.SetMass(zombie.figure.Worn().turboMass);
  zombie.effects->ActiveHalo(zombie.zombieColor);
  zombie.effects->ActiveTrail(zombie.zombieColor);
  turboOnlyOneTime = true;
  zombie.OnTurboStarted();
}

void Turbo::Disengage() {
  zombie.body.SetMass(zombie.defaultMass);
  changeActivated.reset();
  turboOnlyOneTime = false;
}

std::optional<Team> Turbo::OfferedBy(const Object& barrel) const {
  const auto team = TeamWith(&TeamTraits::barrel, barrel.tag);
  // A barrel of another team is offered even in mid-turbo; one of the same team has to wait until
  // Disengage clears changeActivated.
  return team == changeActivated ? std::nullopt : team;
}

void Turbo::TakeBarrel(Team team) {
  // Has to come before Join, because ending a turbo clears the changeActivated that Join sets.
  DissableZombieTurbo();
  Join(team);
  StartFootSteps(team);
  CancelCalls(&Turbo::DissablingFootSteps);
  CallAfter(turboTime, &Turbo::DissablingFootSteps);
  ActiveZombieTurbo();
}

void Turbo::Join(Team team) {
  changeActivated = team;
  zombie.ChangeColorTo(team);
  // Unlike a storm's change, a barrel's outlasts a purple state or a yeti form that is still running.
  zombie.RememberTeam();
}

void Turbo::StartFootSteps(Team team) {
  zombie.effects->zombieColor = Traits(team).color;
  zombie.effects->GenerateFootSteps(Traits(team).color);
}

void Turbo::DissablingFootSteps() { zombie.effects->footStepsActive = false; }

}  // namespace morvane
