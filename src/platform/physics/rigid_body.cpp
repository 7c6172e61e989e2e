/*
 * Wraps one Box2D body for a root object and ties the two together. A body with mass also joins
 * `moving`, the list from which each step copies places back to objects. The destructor undoes
 * both, and Box2D destroys the body's fixtures with it.
 */
#include "platform/physics/rigid_body.h"

#include <box2d/box2d.h>

#include "platform/core/scene.h"
#include "platform/physics/physics.h"

namespace morvane {

RigidBody::RigidBody(Object& object, float mass, float drag) : Component(object) {
  if (object.Parent() || object.body) throw std::logic_error("\"" + object.name + "\" cannot take a body");
  b2BodyDef definition;
  definition.type = mass > 0 ? b2_dynamicBody : b2_staticBody;
  definition.position = {object.Position().x, object.Position().y};
  definition.linearDamping = drag;
  definition.fixedRotation = true;
  body = scene.physics->world->CreateBody(&definition);
  object.body = this;
  // The colliders' fixtures have no density, so adding them later leaves this mass alone.
  SetMass(mass);
  if (mass > 0) scene.physics->moving.push_back(this);
}

RigidBody::~RigidBody() {
  std::erase(scene.physics->moving, this);
  scene.physics->world->DestroyBody(body);
  object.body = nullptr;
}

// A force of zero does not wake a sleeping body.
void RigidBody::AddForce(Vec2 force) { body->ApplyForceToCenter({force.x, force.y}, force != Vec2{}); }
Vec2 RigidBody::Velocity() const { return {body->GetLinearVelocity().x, body->GetLinearVelocity().y}; }
void RigidBody::SetVelocity(Vec2 velocity) { body->SetLinearVelocity({velocity.x, velocity.y}); }
float RigidBody::Mass() const { return body->GetMass(); }
void RigidBody::SetDrag(float drag) { body->SetLinearDamping(drag); }
void RigidBody::Sleep() { body->SetAwake(false); }

void RigidBody::SetMass(float mass) {
  const b2MassData data{mass, {0, 0}, 0};
  body->SetMassData(&data);
}

void RigidBody::Teleport(Vec2 to) {
  // Changes the place only: the body keeps its velocity.
  body->SetTransform({to.x, to.y}, 0);
  body->SetAwake(true);
}

}  // namespace morvane
