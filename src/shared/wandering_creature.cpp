/*
 * Builds a creature from its body, sprites and colliders and keeps its looks in line with its
 * movement. The Mover pushes the body, OnFrame polls facing and drawing order at their own
 * intervals, and contacts with obstacles lead to a new direction.
 */
#include "shared/wandering_creature.h"

#include <algorithm>

#include "platform/game.h"
#include "shared/depth.h"
#include "shared/effects.h"
#include "shared/map/map.h"

namespace morvane {

// The body has to exist before the Mover, whose constructor fetches it from the object.
WanderingCreature::WanderingCreature(Object& object, const Build& build)
    : Component(object),
      body(object.Add<RigidBody>(build.mass, build.drag)),
      mover(object.Add<Mover>()),
      shadow(object.AddChild("Shadow").Add<SpriteRenderer>("effects/shadow", orders::shadows)),
      sprite(AddAnimatedSprite(object.AddChild("Body"), build.controller, DepthOrder(object.Position().y))),
      animator(sprite.object.Get<Animator>()),
      reach(object.Add<Collider>(kinds::touchable, build.reach)),
      circle(object.Add<Collider>(kinds::walker, Shape::Circle(build.radius, {0, solidLift}))),
      drawnFacingLeft(build.drawnFacingLeft) {
  object.tag = build.tag;
  shadow.object.scale = {build.shadowScale, build.shadowScale};
}

void WanderingCreature::PlaceWithin(const Rect& area) {
  object.SetPosition({game.random.Range(area.min.x, area.max.x), game.random.Range(area.min.y, area.max.y)});
}

void WanderingCreature::GenerateRandomMoveDirection() { mover.MoveVector = game.random.Pick(wander::table); }

void WanderingCreature::OnFrame() {
  if (facingPoll.Due(Now())) UpdateFacing();
  if (orderPoll.Due(Now())) PositionToInt();
}

void WanderingCreature::UpdateFacing() {
  // Without sideways speed the creature keeps its last facing instead of snapping to one side.
  if (const float x = body.Velocity().x; x != 0) facingRight = x > 0;
  // Flips when the wanted side differs from the drawn one: drawn facing left and heading right
  // gives true == true, so it is flipped.
  sprite.flipX = shadow.flipX = facingRight == drawnFacingLeft;
}

void WanderingCreature::PositionToInt() { SetOrder(DepthOrder(sprite.object.Position().y)); }

void WanderingCreature::SetOrder(int order) {
  sprite.sortingOrder = sortingOrderAsigned = order;
  shadow.sortingOrder = order - 1;
}

void WanderingCreature::OnCollisionStay(Object& other) {
  // The outer walls are tagged by their side, for the rivals' brains.
  constexpr std::array inTheWay{Tag::Obstacle, Tag::AIWallLeft, Tag::AIWallTop, Tag::AIWallRight,
                                Tag::AIWallDown};
  if (std::ranges::count(inTheWay, other.tag) > 0) OnObstacle();
}

void WanderingCreature::OnTriggerBegin(Object& other) {
  if (other.tag == Tag::Zombie) OnZombieTouch(other);
}

void WanderingCreature::SetColliders(bool on) {
  reach.SetEnabled(on);
  circle.SetEnabled(on);
}

// Both steps are needed: a running mover would push the body again in the next step, and without
// the reset the body would drift on.
void WanderingCreature::Halt() {
  body.SetVelocity({});
  mover.enabled = false;
}

}  // namespace morvane
