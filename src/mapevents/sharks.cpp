/*
 * Steers a shark along horizontal cruises and lets it bite, using delayed calls to chain its turns
 * and two flags that swallow repeated contacts until those calls clear them.
 */
#include "mapevents/sharks.h"

#include <utility>

#include "platform/game.h"
#include "shared/collider_kinds.h"

namespace morvane {
namespace {

constexpr float sharkSpeed = 36, earshot = 90;
constexpr std::array cruises{wander::horizontalRight, wander::horizontalLeft};
constexpr std::array detours{wander::verticalTopPos, wander::verticalDownPos, wander::verticalTopNeg,
                             wander::verticalDownNeg};

}  // namespace

Shark::Shark(Object& object)
    : WanderingCreature(object,
                        {.controller = "shark", .tag = Tag::Dino, .reach = Shape::Box({9, 2.5f}, {0, 2})}),
      biteSound(object.Add<AudioSource>("SharkBite")) {
  circle.SetKind(kinds::swimmer);
  circle.SetShape(Shape::Circle(4));
  shadow.enabled = false;  // its picture has the dark water under it
  biteSound.range = earshot;
  mover.moveSpeed = sharkSpeed;
  Shark::GenerateRandomMoveDirection();
}

void Shark::GenerateRandomMoveDirection() { mover.MoveVector = game.random.Pick(cruises); }

void Shark::GenerateRandomMoveDirectionVertical() { mover.MoveVector = game.random.Pick(detours); }

void Shark::ChangeHorizontalMoveDirection() {
  CallAfter(1.5s, &Shark::ReadyChangeDirectionAgain);
  mover.MoveVector = facingRight ? wander::horizontalLeft : wander::horizontalRight;
}

// Sharks carry Tag::Dino themselves, so meeting another shark counts here as well. The draw is
// repeated while the contact lasts, so a pick that keeps them together is soon replaced.
void Shark::OnCollisionStay(Object& other) {
  WanderingCreature::OnCollisionStay(other);
  if (other.tag == Tag::Dino) GenerateRandomMoveDirection();
}

// The detour lasts 2 s, then ChangeHorizontalMoveDirection sends the shark against its facing and
// waits 1.5 s more before the flag clears. Obstacles met during those 3.5 s are ignored, so one
// shore cannot restart the turn.
void Shark::OnObstacle() {
  if (std::exchange(changeDirectionOnlyOneTime, true)) return;
  GenerateRandomMoveDirectionVertical();
  CallAfter(2s, &Shark::ChangeHorizontalMoveDirection);
}

void Shark::OnZombieTouch(Object& /*zombie*/) {
  if (std::exchange(sharkOnlyOneTime, true)) return;
  animator.SetTrigger("Shark");
  biteSound.Play();
  CallAfter(5s, &Shark::SharkAnimAgain);
}

}  // namespace morvane
