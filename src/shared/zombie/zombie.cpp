/*
 * Keeps a zombie's state and passes changes of colour, form, facing and life on to the components
 * that show them. The constructor adds the body and the figure, but the mover, effects and order
 * are linked only at the start, so whatever uses those pointers has to wait for it. The colour
 * decides the team, and through it the layer.
 */
#include "shared/zombie/zombie.h"

#include "platform/game.h"
#include "shared/zombie/order_control.h"
#include "shared/zombie/zombie_effects.h"

namespace morvane {

Zombie::Zombie(Object& object, const Build& build)
    : Component(object),
      isPlayer(build.isPlayer),
      defaultMass(build.defaultMass),
      body(object.Add<RigidBody>(build.defaultMass, build.drag)),
      figure(object.Add<Figure>(build.withRing)) {
  object.tag = Tag::Zombie;
}

void Zombie::OnStart() {
  mover = &object.Get<Mover>();
  effects = &object.Get<ZombieEffects>();
  order = &object.Get<OrderControlCore>();
}

void Zombie::ChangeColorTo(Team team) {
  zombieColor = Traits(team).color;
  CheckZombieColor();
  UpdateZombieColor(Traits(team).name);
  if (figure.ring) figure.ring->color = zombieColor;
  effects->Recolor(zombieColor);
}

void Zombie::GenerateRandomColor() { ChangeColorTo(game.random.Pick(allTeams)); }

void Zombie::CheckZombieColor() {
  if (const auto team = TeamOf(zombieColor)) object.layer = Traits(*team).layer;
}

void Zombie::UpdateZombieColor(std::string_view color) {
  if (const auto team = TeamWith(&TeamTraits::name, color)) {
    figure.zombieAnim.color = figure.zombieNameText.color = Traits(*team).color;
  }
}

// The object keeps its own name, so that no nick can be mistaken for a scene object.
void Zombie::UpdateZombieName(std::string name) {
  // Assigned from right to left: zombieName takes the string over, and the label then gets its
  // text from there.
  figure.zombieNameText.text = zombieName = std::move(name);
  if (TeamOf(zombieColor)) figure.zombieNameText.color = zombieColor;
}

void Zombie::RememberTeam() {
  if (TeamOf(zombieColor)) lastColor = zombieColor;
}

void Zombie::Wear(const Form& form) {
  // The figure goes first, because the effects below read their places from the form it wears.
  figure.Wear(form);
  mover->moveSpeed = form.speed;
  effects->AssignHalo();
  effects->AssignFootStepsPosition();
}

void Zombie::UpdateFacing() {
  // With no sideways speed it keeps its last facing, so one that walks straight up does not turn.
  if (const float x = body.Velocity().x; x != 0) facingRight = x > 0;
  figure.Face(facingRight);
  // Placed after the turn, as the halo's side depends on whether the sprite is mirrored.
  effects->AssignHalo();
}

void Zombie::UpdateAnimator() {
  absVel = body.Velocity().Abs();
  // The faster axis sets the pace: a velocity of (-3, 4) gives 4.
  figure.zombieAnimator.SetFloat("Speed", std::max(absVel.x, absVel.y));
}

void Zombie::Fall() {
  death = true;
  SetMoving(false);
  body.SetVelocity({});
  figure.SetAlive(false);
}

void Zombie::Rise() {
  // Death is cleared before SetMoving, which would otherwise leave the mover off.
  eated = death = false;
  otherEater = {};
  SetMoving(true);
  figure.SetAlive(true);
  effects->halo.enabled = false;
}

}  // namespace morvane
