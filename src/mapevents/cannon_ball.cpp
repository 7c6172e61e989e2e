/*
 * Sets up a rolling cannon ball that can touch others only after a short delay, and that destroys
 * itself after 10 seconds. When it touches a zombie other than its shooter, it reports a kill to
 * the shooter.
 */
#include "mapevents/cannon_ball.h"

#include <utility>

#include "mapevents/ball_order.h"
#include "shared/collider_kinds.h"
#include "shared/effects.h"

namespace morvane {

CannonBallControl::CannonBallControl(Object& object, float side, Gunner* shooter)
    : Component(object),
      ballCollider(object.Add<Collider>(kinds::touchable, Shape::Box({6, 4}, {0, 2}))),
      step(StepFrom(object.Position().y, side)),
      shooter(shooter) {
  object.tag = Tag::Explossion;
  auto& ballShadow = object.AddChild("Shadow").Add<SpriteRenderer>("pirates/cannonBallShadow");
  object.Add<BallPiratesOrder>(AddAnimatedSprite(object, "cannonBall", 0), ballShadow, 0.2s);
  object.DestroyAfter(10s);
  // Off for the first 0.35 seconds, so the ball touches no one just as it appears.
  ballCollider.SetEnabled(false);
  CallAfter(0.35s, &CannonBallControl::ActiveCollider);
}

void CannonBallControl::OnTriggerBegin(Object& other) {
  // A gunner that stood in the way of its own broadside has earned nothing by it.
  if (other.tag != Tag::Zombie || !shooter || other.Find<Gunner>() == shooter) return;
  // Further touches within 0.2 seconds of a reported kill are not reported.
  if (std::exchange(killBallOnlyOneTime, true)) return;
  shooter->KillBallCannon();
  CallAfter(0.2s, &CannonBallControl::ReadyKillAgain);
}

}  // namespace morvane
