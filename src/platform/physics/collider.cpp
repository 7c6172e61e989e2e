#include "platform/physics/collider.h"

#include <box2d/box2d.h>

#include "platform/core/scene.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"

namespace morvane {
namespace {

void Fit(b2Shape& target, const Shape& shape, Object& owner) {
  const Vec2 centre = owner.Position() - owner.Root().Position() + shape.offset;
  if (shape.round) {
    static_cast<b2CircleShape&>(target).m_p = {centre.x, centre.y};
    target.m_radius = shape.Radius();
  } else if (shape.oneSided) {
    const Vec2 half = Affine::Turn(shape.turn).xAxis * (shape.size.x / 2);
    const b2Vec2 middle{centre.x, centre.y}, step{half.x, half.y};
    // Box2D's line stops what comes from the right of the way from its first point to its second.
    static_cast<b2EdgeShape&>(target).SetOneSided(middle - 2 * step, middle - step, middle + step,
                                                  middle + 2 * step);
  } else {
    static_cast<b2PolygonShape&>(target).SetAsBox(shape.size.x / 2, shape.size.y / 2, {centre.x, centre.y},
                                                  Radians(shape.turn));
  }
}

/// Placed anew, a body's outlines are refitted and Box2D finds their new pairs before the next step.
void PlaceAnew(b2Body& body) {
  body.SetTransform(body.GetPosition(), 0);
  body.SetAwake(true);
}

/// The overlap pass that meets triggers takes every box as upright, and as a box.
void RefuseTurnedTrigger(ColliderKind kind, const Shape& shape, const Object& object) {
  if (!kind.solid && (shape.turn != 0 || shape.oneSided))
    throw std::logic_error("a trigger of \"" + object.name + "\" is turned or one-sided");
}

}  // namespace

Collider::Collider(Object& object, ColliderKind kind, const Shape& shape)
    : Component(object), kind(kind), shape(shape) {
  RefuseTurnedTrigger(kind, shape, object);
  if (!kind.solid) {
    scene.physics->triggers.Add(*this);
    return;
  }
  b2CircleShape circle;
  b2PolygonShape box;
  b2EdgeShape line;
  b2Shape& outline = shape.round      ? static_cast<b2Shape&>(circle)
                     : shape.oneSided ? static_cast<b2Shape&>(line)
                                      : box;
  Fit(outline, shape, object);

  b2FixtureDef definition;
  definition.shape = &outline;
  definition.friction = 0;
  definition.userData.pointer = reinterpret_cast<std::uintptr_t>(&object);
  Object& root = object.Root();
  RigidBody& rigidBody = root.Find<RigidBody>() ? root.Get<RigidBody>() : root.Add<RigidBody>(0.0f);
  fixture = rigidBody.body->CreateFixture(&definition);
  ApplyFilter();
}

Collider::~Collider() {
  if (!fixture) {
    scene.physics->triggers.Remove(*this);
  } else if (object.Parent()) {  // a root's fixtures go with its body
    b2Body* body = fixture->GetBody();
    const b2MassData mass{body->GetMass(), {0, 0}, 0};
    body->DestroyFixture(fixture);
    body->SetMassData(&mass);
  }
}

void Collider::SetEnabled(bool on) {
  if (enabled == on) return;
  enabled = on;
  if (fixture) ApplyFilter();
}

void Collider::SetShape(const Shape& to) {
  if (to.round != shape.round || to.oneSided != shape.oneSided)
    throw std::logic_error("a collider of \"" + object.name + "\" changed its form");
  RefuseTurnedTrigger(kind, to, object);
  if (to == shape) return;
  shape = to;
  if (!fixture) return;
  // Changed in place: a new fixture would restart its contacts and reset the mass.
  Fit(*fixture->GetShape(), shape, object);
  PlaceAnew(*fixture->GetBody());
}

void Collider::SetKind(ColliderKind to) {
  if (to.solid != kind.solid)
    throw std::logic_error("a collider of \"" + object.name + "\" changed its nature");
  if (to == kind) return;
  if (!fixture) scene.physics->triggers.Remove(*this);
  kind = to;
  fixture ? ApplyFilter() : scene.physics->triggers.Add(*this);
}

void Collider::SetBounce(float bounce) {
  if (fixture) fixture->SetRestitution(bounce);
}

Rect Collider::Bounds() const {
  const Affine placed = Affine::Move(object.Position() + shape.offset) * Affine::Turn(shape.turn);
  return placed(Rect::Around({}, shape.size));
}

void Collider::ApplyFilter() {
  b2Filter filter;
  filter.categoryBits = kind.is;
  filter.maskBits = enabled ? kind.meets : 0;
  fixture->SetFilterData(filter);
  // Or a collider switched on would begin its contacts a step late.
  PlaceAnew(*fixture->GetBody());
}

}  // namespace morvane
