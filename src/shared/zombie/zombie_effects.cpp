/*
 * Creates, places, colours and sizes what decorates a zombie. Halo and trail are lasting children
 * of the figure's look that are switched on and off, while prints, bursts and smoke are new scene
 * objects, left where the zombie was. Places come from the worn form, and most sizes from the
 * level. Once prints are started, the frame update goes on laying them until their flag is
 * cleared.
 */
#include "shared/zombie/zombie_effects.h"

#include "platform/game.h"
#include "shared/depth.h"
#include "shared/effects.h"
#include "shared/zombie/order_control.h"

namespace morvane {
namespace {

// Turbo has an equal time of its own. If only one of them changes, effects that end by themselves
// fall out of step with the turbo.
constexpr Seconds turboTime = 8s;
constexpr int lastGrowingLevel = 8;

}  // namespace

// Members are initialised in the order of their declaration. The halo comes before zombieMain, so
// it looks the zombie up for itself, and the trail reaches the figure's look through the halo's
// parent.
ZombieEffects::ZombieEffects(Object& object, const Habits& habits)
    : Component(object),
      halo(AddAnimatedSprite(object.Get<Zombie>().figure.look.AddChild("Halo"), "halo", 0)),
      zombieTrail(halo.object.Parent()->AddChild("Trail").Add<TrailRenderer>(3.0f, 0.7s)),
      zombieMain(object.Get<Zombie>()),
      habits(habits),
      haloAnimator(halo.object.Get<Animator>()) {
  halo.enabled = haloAnimator.enabled = zombieTrail.enabled = false;
}

void ZombieEffects::OnFrame() {
  // A zombie at rest lays no prints, and the polls are not asked meanwhile.
  if ((!footStepsActive && !mudFootStepsActive) || !IsWatched() || zombieMain.absVel == Vec2{}) return;
  if (footStepsActive && footSteps.Due(Now())) GenerateFootSteps(zombieColor);
  if (mudFootStepsActive && mudSteps.Due(Now())) GenerateMudSteps();
}

void ZombieEffects::GenerateFootSteps(Color color) {
  footStepsActive = true;
  if (TeamOf(color)) LayPrint("footsteps", color);
}

void ZombieEffects::GenerateMudSteps() {
  mudFootStepsActive = true;
  LayPrint(game.random.Pick(std::array{"mud1", "mud2", "mud3"}), colors::white);
}

void ZombieEffects::LayPrint(std::string_view controller, Color color) {
  Object& print = scene.Create("FootSteps", FootStepsPosition());
  print.Add<ControlFootStepsSP>();
  SpriteRenderer& sprite = AddAnimatedSprite(print, controller, orders::stains);
  sprite.color = color;
  sprite.flipX = !zombieMain.facingRight;
}

void ZombieEffects::SpawnLightnings() {
  const Vec2 feet = zombieMain.figure.Worn().footStepsPos;
  for (const char* part : {"lightning1", "lightning2", "lightning3", "lightning4"}) {
    // A child of the zombie, so that the bolts move along with it, unlike the prints.
    Object& lightning = object.AddChild("Lightning", feet);
    lightning.Add<ControlDeadEffectsSP>();
    AddAnimatedSprite(lightning, part, orders::sky);
  }
}

void ZombieEffects::SpawnSmoke(Team team) {
  // Level 3 gives 2, levels 8 and 9 give 4.5, and from 10 on the habit decides.
  const float size = zombieMain.zombieLevel >= 10 ? habits.largestDeath : SizeOfLevel();
  const auto spawn = [&](std::string_view controller, Vec2 position, int order) {
    SpriteRenderer& sprite = SpawnEffect(scene, controller, position, order);
    sprite.color = Traits(team).color;
    sprite.object.scale = {size, size};
  };
  const int order = zombieMain.order->sortingOrderAsigned;
  spawn("smoke", FootStepsPosition(), order + 1);
  // This splat lies among the stains on the ground, while the smoke and the other splat sort one
  // and two above the body.
  spawn("splat1", FootStepsPosition(), orders::stains);
  spawn("splat2", object.Position(), order + 2);
}

void ZombieEffects::ActiveTrail(Color color) {
  zombieTrail.Clear();
  zombieTrail.enabled = true;
  zombieTrail.startColor = color;
  if (habits.trailEndsByItself) CallAfter(turboTime, &ZombieEffects::DissableTrail);
}

void ZombieEffects::DissableTrail() { zombieTrail.enabled = false; }

void ZombieEffects::ActiveHalo(Color color) {
  if (habits.haloEndsByItself) CallAfter(turboTime, &ZombieEffects::DissableHalo);
  halo.enabled = haloAnimator.enabled = true;
  halo.color = color;
}

void ZombieEffects::DissableHalo() {
  halo.enabled = haloAnimator.enabled = false;
  // A turbo that outlives its zombie ends without a burst over the body.
  if (habits.haloEndsInBurst && !zombieMain.death) ActiveEndHalo(zombieMain.zombieColor);
}

void ZombieEffects::ActiveEndHalo(Color color) {
  // The halo is one above the body, so over a body at order 40 the burst gets 46.
  SpriteRenderer& burst = SpawnEffect(scene, "endHalo", object.Position(), halo.sortingOrder + 5);
  burst.color = color;
  // From level 9 on, the burst keeps the scale that it was spawned with.
  if (zombieMain.zombieLevel <= lastGrowingLevel) burst.object.scale = {SizeOfLevel(), SizeOfLevel()};
}

void ZombieEffects::Recolor(Color color) { halo.color = zombieTrail.startColor = color; }

void ZombieEffects::AssignHalo() {
  const Figure& figure = zombieMain.figure;
  // Goes by the mirroring, because a form that is drawn facing left is mirrored when it faces
  // right.
  halo.object.SetLocalPosition(figure.Worn().haloPos.Facing(!figure.Mirrored()));
  halo.object.scale = figure.Worn().haloScale;
}

void ZombieEffects::AssignFootStepsPosition() {
  const Form& form = zombieMain.figure.Worn();
  // The zero drops the sideways part: feet at (0.7, -3) put the trail at (0, -1.8).
  zombieTrail.object.SetLocalPosition(form.footStepsPos * Vec2{0, 0.6f});
  // The level has to be set before the form is put on, or the width is that of the old level.
  // Level 1 gives 3, level 3 gives 6.
  zombieTrail.width = 3 * SizeOfLevel();
}

Vec2 ZombieEffects::FootStepsPosition() const {
  return object.Position() + zombieMain.figure.Worn().footStepsPos;
}

// Converted before the division, so that halves survive: level 4 gives 5 / 2 = 2.5.
float ZombieEffects::SizeOfLevel() const {
  return static_cast<float>(std::min(zombieMain.zombieLevel, lastGrowingLevel) + 1) / 2;
}

}  // namespace morvane
