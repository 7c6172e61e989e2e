/*
 * Carries an object through its life: joining a parent, taking in components, moving and being
 * marked for removal. Destroy sets flags and leaves the freeing to the scene's RemoveDestroyed.
 * Moves made while the scene is stepping also record the earlier position, from which
 * DrawnPosition blends to the current one.
 */
#include "platform/core/object.h"

#include <cxxabi.h>

#include <algorithm>

#include "platform/game.h"
#include "platform/physics/rigid_body.h"

namespace morvane {
namespace {

struct Lifetime : Component {
  Lifetime(Object& object, Seconds span) : Component(object) { CallAfter(span, &Lifetime::End); }
  void End() { object.Destroy(); }
};

}  // namespace

Component::Component(Object& object) : object(object), scene(object.scene), game(scene.game) {}
Seconds Component::Now() const { return game.Now(); }
DelayedCalls& Component::Calls() const { return scene.calls; }

Object::Object(Scene& scene, int id, std::string name, Object* parent, Vec2 position)
    : scene(scene), id(id), name(std::move(name)), parent(parent), position(position) {
  if (!parent) return;
  parent->children.push_back(this);
  // Destroy has already walked the parent's children by then, so a late child must take over the
  // mark itself.
  destroyed = parent->destroyed;
}

Object::~Object() {
  while (!components.empty()) components.pop_back();
  // Reaches into the parent, which must therefore outlive its children. The scene frees objects
  // from newest to oldest for this.
  if (parent) std::erase(parent->children, this);
}

void Object::Adopt(std::unique_ptr<Component> component, Hooks hooks) {
  Component* added = components.emplace_back(std::move(component)).get();
  // The frame and step hooks take effect when the component starts, whereas the listeners below
  // are registered at once.
  scene.unstarted.push_back({added, hooks.frame, hooks.step});
  if (hooks.trigger) triggerListeners.push_back(added);
  if (hooks.collision) collisionListeners.push_back(added);
}

Object& Object::AddChild(std::string childName, Vec2 localPosition) {
  return scene.Create(std::move(childName), localPosition, this);
}

void Object::BringToFront() {
  if (!parent) return;
  std::erase(parent->children, this);
  parent->children.push_back(this);
}

void Object::Place(Vec2 to) {
  // Outside a step, -1 matches no step count, so the object appears at its new place without
  // gliding. Within a step just the first move saves the old position, so later moves still glide
  // from where the step began.
  if (!scene.stepping) {
    movedInStep = -1;
  } else if (movedInStep != scene.steps) {
    movedInStep = scene.steps;
    positionBeforeStep = position;
  }
  position = to;
}

void Object::SetLocalPosition(Vec2 to) {
  if (to == position) return;
  Place(to);
  if (body) body->Teleport(to);
}

void Object::SetPosition(Vec2 to) {
  // Reverses Position(): under a parent at {10, 0} with scale {2, 2}, the target {14, 0} becomes
  // the local {2, 0}.
  SetLocalPosition(parent ? (to - parent->Position()) / parent->WorldScale() : to);
}

Vec2 Object::DrawnPosition(float between) const {
  constexpr float jump = 6;  // further than anything travels in a step
  // An object that did not move in the latest step, or moved 6 or more, is drawn where it is now.
  // Otherwise a move from 0 to 0.2 is drawn at 0.1 when between is 0.5.
  const bool glides = movedInStep == scene.steps && (position - positionBeforeStep).Length() < jump;
  const Vec2 local = glides ? Lerp(positionBeforeStep, position, between) : position;
  return parent ? parent->DrawnPosition(between) + local * parent->WorldScale() : local;
}

void Object::Destroy() {
  destroyed = true;
  scene.anyDestroyed = true;
  for (Object* child : children) child->Destroy();
}

void Object::DestroyAfter(Seconds delay) { Add<Lifetime>(delay); }

void Object::ThrowMissing(const std::type_info& type) const {
  throw std::runtime_error("the object \"" + name + "\" has no " + NameOfType(type));
}

std::string NameOfType(const std::type_info& type) {
  // The demangled name is allocated with malloc, so it is released with free. On failure the
  // result is null and the raw name serves instead.
  const std::unique_ptr<char, decltype(&std::free)> readable(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
  return readable ? readable.get() : type.name();
}

}  // namespace morvane
