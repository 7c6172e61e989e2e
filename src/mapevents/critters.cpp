/*
 * Drives small creatures as chains of delayed calls, where each state sets things such as speed,
 * animation and colliders and then schedules the next. The seagull cycles through standing,
 * walking, taking off, flying and landing, while the rat and the snowman share a base for
 * standing, running, falling and coming back. Dying cancels the pending calls of the living cycle,
 * so that none can stir a dead creature, and then schedules a respawn that enters the cycle again.
 */
#include "mapevents/critters.h"

#include "platform/game.h"
#include "shared/teams.h"

namespace morvane {
namespace {

constexpr float idleSpeed = 0;
constexpr Vec2 shadowGroundPos{0, 0}, shadowFlyPos{0, -5.27f};

}  // namespace

Seagull::Seagull(Object& object)
    : Bird(object,
           {.controller = "seagull",
            .tag = Tag::Seagull,
            .shadowScale = 0.9f,
            .reach = Shape::Box({3, 3}, {0, 1.5f})},
           colors::white),
      cry(object.Add<AudioSource>("SeagullCry")) {
  cry.range = 45;
  GenerateRandomPosition();
  CallAfter(5s, &Seagull::ActiveSeagullIdle);
}

// The cycle starts here, both at first and after a respawn. One full round takes 5 + 4 + 2 + 7 + 2
// + 2 = 22 seconds.
void Seagull::ActiveSeagullIdle() {
  TouchDown();
  animator.SetTrigger("Idle");
  mover.moveSpeed = idleSpeed;
  CallAfter(5s, &Seagull::ActiveSeagullWalk);
}

void Seagull::ActiveSeagullWalk() {
  constexpr float walkSpeed = 20;
  animator.SetTrigger("Walk");
  mover.moveSpeed = walkSpeed;
  GenerateRandomMoveDirection();
  CallAfter(4s, &Seagull::ActiveFlyHover);
}

// Its solid circle stays on, to keep it within the walls.
void Seagull::ActiveFlyHover() {
  // Stays off through the flight, until TouchDown turns the colliders on again.
  reach.SetEnabled(false);
  animator.SetTrigger("Fly");
  hover = true;
  CallAfter(2s, &Seagull::ActiveFly);
}

void Seagull::ActiveFly() {
  constexpr float flySpeed = 32;
  mover.moveSpeed = flySpeed;
  flying = true;
  hover = false;
  shadow.object.SetLocalPosition(shadowFlyPos);
  CallAfter(7s, &Seagull::ActiveFlyEnd);
}

void Seagull::ActiveFlyEnd() {
  body.SetVelocity({});
  flyEnd = true;
  CallAfter(2s, &Seagull::ActiveFlyHoverGround);
}

void Seagull::ActiveFlyHoverGround() {
  TouchDown();
  animator.SetTrigger("Walk");
  CallAfter(2s, &Seagull::ActiveSeagullIdle);
}

// Puts the bird back on the ground from whatever state it was in. It clears the height that the
// descent may have left over and brings the shadow back under the sprite.
void Seagull::TouchDown() {
  SetColliders(true);
  body.SetVelocity({});
  flying = flyEnd = false;
  sprite.object.SetLocalPosition({});
  shadow.object.SetLocalPosition(shadowGroundPos);
}

void Seagull::SeagullDie() {
  // Any step of the cycle may be the pending one, so all are cancelled. A step added to the cycle
  // belongs in this list too, or it could run on a dead bird.
  for (const auto step : {&Seagull::ActiveSeagullIdle, &Seagull::ActiveSeagullWalk, &Seagull::ActiveFlyHover,
                          &Seagull::ActiveFly, &Seagull::ActiveFlyEnd, &Seagull::ActiveFlyHoverGround})
    CancelCalls(step);
  Bird::SeagullDie();
  // TouchDown leaves this flag alone, so it is cleared here, or OnFrame would go on raising the
  // sprite.
  hover = false;
  animator.Rebind();
  cry.Play();
  CallAfter(45s, &Seagull::SeagullRespawn);
}

void Seagull::SeagullRespawn() {
  GenerateRandomPosition();
  SetShown(true);
  mover.enabled = true;
  ActiveSeagullIdle();
}

void Seagull::PositionToInt() {
  if (!flying) return Bird::PositionToInt();
  // In the air the bird keeps one fixed order wherever it is, and its shadow another, instead of
  // the sorting used on the ground.
  SetOrder(200);
  shadow.sortingOrder = 1;
}

void Seagull::OnFrame() {
  Bird::OnFrame();
  if (!hover && !flyEnd) return;
  constexpr float climbRate = 10;
  // Scaled by the frame time, so the height does not depend on the frame rate: 2 seconds of
  // take-off lift the sprite by about 10 × 2 = 20, and 2 seconds of descent take that off again.
  // Only the sprite moves, while the object stays at its ground position.
  const float climb = (hover ? climbRate : -climbRate) * static_cast<float>(game.FrameTime().count());
  sprite.object.SetLocalPosition({0, std::max(0.0f, sprite.object.LocalPosition().y + climb)});
}

RunningCritter::RunningCritter(Object& object, const Build& build, float walkSpeed)
    : WanderingCreature(object, build), walkSpeed(walkSpeed) {
  GenerateRandomPosition();
}

// Turns the colliders on, which ends the untouchable time after a start or a respawn.
void RunningCritter::Stand() {
  SetColliders(true);
  animator.SetTrigger("Idle");
  mover.moveSpeed = idleSpeed;
  body.SetVelocity({});
}

void RunningCritter::Run() {
  mover.moveSpeed = walkSpeed;
  animator.SetTrigger("Run");
  GenerateRandomMoveDirection();
}

// The disabled reach also marks the critter as dead: OnZombieTouch tests it before letting one
// die.
void RunningCritter::Fall() {
  SetColliders(false);
  Halt();
}

// Does not turn the colliders on itself, so a respawn has to go on to Stand, as those of the rat
// and the snowman do.
void RunningCritter::ComeBack() {
  GenerateRandomPosition();
  SetShown(true);
  mover.enabled = true;
}

Rat::Rat(Object& object)
    : RunningCritter(object,
                     {.controller = "rat",
                      .tag = Tag::Seagull,
                      .drawnFacingLeft = true,
                      .reach = Shape::Box({3.6f, 2.4f}, {0, 1.2f})},
                     30),
      squeak(object.Add<AudioSource>("RatSqueak")) {
  squeak.range = 35;
  ActiveRatStart();
}

void Rat::ActiveRatStart() {
  SetColliders(false);
  CallAfter(3s, &Rat::ActiveRatIdle);
}

void Rat::ActiveRatIdle() {
  Stand();
  CallAfter(idleTime, &Rat::ActiveRatWalk);
}

// Two zombies can arrive in the same step, and a critter dies only once.
void Rat::OnZombieTouch(Object& /*zombie*/) {
  if (reach.IsEnabled()) RatDie();
}

void Rat::RatDie() {
  CancelCalls(&Rat::ActiveRatIdle);
  CancelCalls(&Rat::ActiveRatWalk);
  Fall();
  animator.SetTrigger("Die");
  squeak.Play();
  // This delay and the next both count from the moment of death, not from one another.
  CallAfter(1.8s, &Rat::ActiveDie);
  CallAfter(respawnTime, &Rat::RatRespawn);
}

void Rat::RatRespawn() {
  // Takes the animator out of the death clip before Stand sends it the Idle trigger.
  animator.Rebind();
  ComeBack();
  ActiveRatIdle();
}

SnowMan::SnowMan(Object& object)
    : RunningCritter(object,
                     {.controller = "snowMan",
                      .tag = Tag::Seagull,
                      .drawnFacingLeft = true,
                      .reach = Shape::Box({2.8f, 4.6f}, {0, 2.3f})},
                     40) {
  ActiveSnowManStart();
}

// Has no colliders for its first 15 seconds, so zombies cannot touch it before it grows up.
void SnowMan::ActiveSnowManStart() {
  SetColliders(false);
  CallAfter(15s, &SnowMan::ActiveSnowManIdle);
}

void SnowMan::ActiveSnowManIdle() {
  animator.SetTrigger("GrowUp");
  Stand();
  CallAfter(idleTime, &SnowMan::ActiveSnowManWalk);
}

void SnowMan::OnZombieTouch(Object& /*zombie*/) {
  if (reach.IsEnabled()) SnowManDie();
}

void SnowMan::SnowManDie() {
  CancelCalls(&SnowMan::ActiveSnowManIdle);
  CancelCalls(&SnowMan::ActiveSnowManWalk);
  Fall();
  // Takes the animator back to its start at death, so that GrowUp can play afresh at the respawn.
  animator.Rebind();
  CallAfter(respawnTime, &SnowMan::SnowManRespawn);
}

void SnowMan::SnowManRespawn() {
  ComeBack();
  ActiveSnowManIdle();
}

}  // namespace morvane
