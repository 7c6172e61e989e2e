#include "mapevents/cannon_ball.h"

#include <utility>

#include "shared/collider_kinds.h"
#include "shared/depth.h"
#include "shared/effects.h"

namespace morvane {

CannonBallControl::CannonBallControl(Object& object, float side, Gunner* shooter)
    : Component(object),
      ballCollider(object.Add<Collider>(kinds::touchable, Shape::Box({6, 4}, {0, 2}))),
      step(StepFrom(object.Position().y, side)),
      shooter(shooter) {
  object.tag = Tag::Explossion;
  object.Add<BallPiratesOrder>();
  object.DestroyAfter(10s);
  ballCollider.SetEnabled(false);
  CallAfter(0.35s, &CannonBallControl::ActiveCollider);
}

void CannonBallControl::OnTriggerBegin(Object& other) {
  if (other.tag != Tag::Zombie || !shooter || std::exchange(killBallOnlyOneTime, true)) return;
  shooter->KillBallCannon();
  CallAfter(0.2s, &CannonBallControl::ReadyKillAgain);
}

BallPiratesOrder::BallPiratesOrder(Object& object)
    : Component(object),
      ballShadow(object.AddChild("Shadow").Add<SpriteRenderer>("pirates/cannonBallShadow")),
      ballAnim(AddAnimatedSprite(object, "cannonBall", 0)) {
  PositionToInt();
}

void BallPiratesOrder::OnFrame() {
  if (order.Due(Now())) PositionToInt();
}

void BallPiratesOrder::PositionToInt() {
  ballAnim.sortingOrder = DepthOrder(object.Position().y);
  ballShadow.sortingOrder = ballAnim.sortingOrder - 1;
}

}  // namespace morvane
