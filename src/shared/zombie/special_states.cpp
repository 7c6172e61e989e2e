/*
 * Puts a zombie into two timed states and takes it out again. Purple repaints it, moves it to
 * another layer and starts a turbo; frost stops its movement and animation and sets an ice cube on
 * it. Each start requests the call that undoes it, and the end of purple leads back to the
 * remembered team.
 */
#include "shared/zombie/special_states.h"

#include "shared/effects.h"
#include "shared/zombie/order_control.h"

namespace morvane {

SpecialStates::SpecialStates(Object& object, Zombie& zombie, Turbo& turbo, Seconds frostTime)
    : Component(object), zombie(zombie), turbo(turbo), frostTime(frostTime) {}

void SpecialStates::ChangeToPurple() {
  purpleOnlyOneTime = true;
  // Noted before purple overwrites the colour, as the way back reads it from lastColor.
  zombie.RememberTeam();
  zombie.zombieColor = colors::purple;
  ShowZombieColor();
  // Started after the colour is set, because the halo and trail take zombieColor as it is at that
  // moment.
  turbo.ActiveZombieTurbo();

  jellyParicles = zombie.figure.look.AddChild("JellyParticles");
  jellyParicles->scale = zombie.figure.Worn().haloScale;
  AddAnimatedSprite(*jellyParicles, "jellySparkles", zombie.order->sortingOrderAsigned);
  CallAfter(8.25s, &SpecialStates::DissablePurple);
}

void SpecialStates::DissablePurple() {
  purpleOnlyOneTime = false;
  if (jellyParicles) jellyParicles->Destroy();
  ReturnToTeam();
  zombie.OnPurpleEnded();
}

void SpecialStates::ShowZombieColor() {
  zombie.figure.zombieAnim.color = zombie.zombieColor;
  if (zombie.zombieColor == colors::purple) object.layer = Layer::Super;
  zombie.CheckZombieColor();
}

void SpecialStates::ReturnToTeam() {
  // Joining the team resets both layer and body colour, so the poison is looked up first and put
  // back afterwards.
  const bool poisoned = object.layer == Layer::Poisoned;
  if (const auto team = TeamOf(zombie.lastColor)) zombie.ChangeColorTo(*team);
  if (!poisoned) return;
  object.layer = Layer::Poisoned;
  zombie.figure.zombieAnim.color = colors::poisonColor;
}

void SpecialStates::ActiveFrost() {
  frostOnlyOneTime = true;
  zombie.body.SetVelocity({});
  zombie.SetMoving(false);
  zombie.figure.zombieAnimator.SetFloat("Speed", 0);
  zombie.figure.zombieAnimator.enabled = false;

  auto& cube = scene.Create("IceCube", object.Position()).Add<IceCubeControl>();
  cube.iceCubeSprite.sortingOrder = zombie.order->sortingOrderAsigned + 1;
  // Grows from 1 at level 2 and below to 3.8 from level 9 on: level 5 gives 1 + 0.4 * 3 = 2.2.
  const float size = 1 + 0.4f * static_cast<float>(std::clamp(zombie.zombieLevel, 2, 9) - 2);
  cube.object.scale = {size, size};
  zombie.OnFrostChanged(true);
  CallAfter(frostTime, &SpecialStates::ActiveDefrost);
}

void SpecialStates::ActiveDefrost() {
  frostOnlyOneTime = false;
  // A zombie that died in the frost stays still, since SetMoving checks for death.
  zombie.SetMoving(true);
  zombie.figure.zombieAnimator.enabled = true;
  zombie.OnFrostChanged(false);
}

}  // namespace morvane
