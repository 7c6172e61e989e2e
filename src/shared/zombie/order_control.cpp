/*
 * Turns the height of the zombie's ground point into a sorting order, each time the poll falls
 * due, and hands it to the body, the name and the effects, so that they sort as one. The ground
 * point comes from the form last assigned.
 */
#include "shared/zombie/order_control.h"

#include "shared/depth.h"
#include "shared/zombie/zombie_effects.h"

namespace morvane {

OrderControlCore::OrderControlCore(Object& object, Seconds orderTime)
    : Component(object), orderPoll{orderTime}, zombieMain(object.Get<Zombie>()) {}

void OrderControlCore::AssignGround(const Form& form) {
  if (yeti) return;
  groundPosition = form.groundPos;
  if (zombieMain.figure.ring) zombieMain.figure.ring->object.scale = form.ringScale;
}

void OrderControlCore::OnFrame() {
  if (!orderPoll.Due(Now())) return;
  CheckOrderPosition();
  PositionToInt();
}

void OrderControlCore::CheckOrderPosition() {
  const Figure& figure = zombieMain.figure;
  // The side goes by the zombie's own facing, not by the sprite's mirroring as the halo's does.
  if (figure.ring) figure.ring->object.SetLocalPosition(figure.Worn().ringPos.Facing(zombieMain.facingRight));
}

void OrderControlCore::PositionToInt() {
  const int order = sortingOrderAsigned = DepthOrder(GroundPosition().y);
  Figure& figure = zombieMain.figure;
  figure.zombieAnim.sortingOrder = figure.zombieNameText.sortingOrder = order;
  // A shadow with a ring on it stays on the ground, under the ring.
  if (!figure.ring) figure.currentShadow.sortingOrder = zombieMain.zombieLevel <= 5 ? order : order - 1;
  // Halo and trail enclose the body: at order 40, they get 41 and 39.
  zombieMain.effects->halo.sortingOrder = order + 1;
  zombieMain.effects->zombieTrail.sortingOrder = order - 1;
}

}  // namespace morvane
