/*
 * Advances Box2D by one fixed step, then copies the bodies' places to their objects, gathers the
 * touching pairs and reports them. No contact handler runs while Box2D is stepping, since reports
 * come only from `Settle` and `EndWithDestroyed`. Triggers report to one object's own listeners,
 * solids to the whole tree under its root.
 */
#include "platform/physics/physics.h"

#include <box2d/box2d.h>

#include <array>

#include "platform/physics/rigid_body.h"

namespace morvane {
namespace {

using ContactHooks = std::array<void (Component::*)(Object&), 3>;
// Indexed by ContactPhase, so the order has to match it: begin, stay, end.
constexpr ContactHooks triggerHooks{&Component::OnTriggerBegin, &Component::OnTriggerStay,
                                    &Component::OnTriggerEnd};
constexpr ContactHooks solidHooks{&Component::OnCollisionBegin, &Component::OnCollisionStay,
                                  &Component::OnCollisionEnd};

// The pointer was put there by the collider that made the fixture.
Object& OwnerOf(b2Fixture* fixture) {
  return *reinterpret_cast<Object*>(fixture->GetUserData().pointer);  // NOLINT(performance-no-int-to-ptr)
}

// By index, since a handler may add to the list.
template <class T, class Visit>
void ForEachGrowing(const std::vector<T>& list, Visit visit) {
  for (std::size_t i = 0; i < list.size(); ++i) visit(list[i]);  // NOLINT(modernize-loop-convert)
}

void Call(const std::vector<Component*>& listeners, const ContactHooks& hooks, ContactPhase phase,
          Object& other) {
  ForEachGrowing(listeners, [&](Component* listener) { (listener->*hooks[static_cast<int>(phase)])(other); });
}

}  // namespace

Physics::Physics() : world(std::make_unique<b2World>(b2Vec2{0, 0})) {}
Physics::~Physics() = default;

void Physics::Step() {
  world->Step(static_cast<float>(physicsStep.count()), 8, 3);
  // Objects are placed before any report, so handlers find them where the step left them.
  for (RigidBody* moved : moving)
    moved->object.Place({moved->body->GetPosition().x, moved->body->GetPosition().y});

  // Box2D holds a contact while the two outlines are within its margin, touching or not.
  for (b2Contact* contact = world->GetContactList(); contact; contact = contact->GetNext()) {
    Object &a = OwnerOf(contact->GetFixtureA()), &b = OwnerOf(contact->GetFixtureB());
    contact->IsTouching() ? solidContacts.Touch(a, b) : solidContacts.Near(a, b);
  }
  triggers.FindOverlaps(triggerContacts);
  solidContacts.Settle();
  triggerContacts.Settle();
}

void Physics::EndContactsOfDestroyed() {
  solidContacts.EndWithDestroyed();
  triggerContacts.EndWithDestroyed();
}

void Physics::ReportTrigger(Object& to, ContactPhase phase, Object& other) {
  if (!to.destroyed) Call(to.triggerListeners, triggerHooks, phase, other);
}

// Solids ride the root's body, so listeners anywhere in its tree hear of the contact, whichever
// child was touched.
void Physics::ReportSolid(Object& to, ContactPhase phase, Object& other) {
  ReportToTree(to.Root(), phase, other);
}

void Physics::ReportToTree(Object& to, ContactPhase phase, Object& other) {
  // Asked again at each child, since a handler may have destroyed part of the tree.
  if (to.destroyed) return;
  Call(to.collisionListeners, solidHooks, phase, other);
  ForEachGrowing(to.children, [&](Object* child) { ReportToTree(*child, phase, other); });
}

}  // namespace morvane
