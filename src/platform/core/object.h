#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/core/component.h"

namespace morvane {

// The game gives these their values; zero is "none".
enum class Tag : std::uint8_t;
enum class Layer : std::uint8_t;

class RigidBody;

/// Makes a new object of some kind at a position.
using Template = std::function<Object&(Scene&, Vec2 position)>;

/// A named place in the scene that carries components. Made by Scene::Create or AddChild.
class Object : public Tracked {
 public:
  Object(Scene& scene, int id, std::string name, Object* parent, Vec2 position);
  ~Object();

  template <class T, class... Arguments>
  T& Add(Arguments&&... arguments) {
    auto component = std::make_unique<T>(*this, std::forward<Arguments>(arguments)...);
    T& added = *component;
    constexpr auto own = []<class C, class... P>(void (C::*)(P...)) { return !std::is_same_v<C, Component>; };
    Adopt(std::move(component),
          {.frame = own(&T::OnFrame),
           .step = own(&T::OnStep),
           .trigger = own(&T::OnTriggerBegin) || own(&T::OnTriggerStay) || own(&T::OnTriggerEnd),
           .collision = own(&T::OnCollisionBegin) || own(&T::OnCollisionStay) || own(&T::OnCollisionEnd)});
    return added;
  }

  /// Null if the object has no such component.
  template <class T>
  T* Find() const {
    for (const auto& component : components) {
      if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }

  template <class T>
  T& Get() const {
    T* found = Find<T>();
    if (!found) ThrowMissing(typeid(T));
    return *found;
  }

  /// Every component that is a T, in the order they were added.
  template <class T>
  std::vector<T*> All() const {
    std::vector<T*> found;
    for (const auto& component : components) {
      if (auto* one = dynamic_cast<T*>(component.get())) found.push_back(one);
    }
    return found;
  }

  const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

  Object& AddChild(std::string childName, Vec2 localPosition = {});
  Object* Parent() const { return parent; }
  Object& Root() { return parent ? parent->Root() : *this; }
  const std::vector<Object*>& Children() const { return children; }
  /// Moves it behind the last of its siblings, so that the interface draws it over them.
  void BringToFront();

  Vec2 LocalPosition() const { return position; }
  Vec2 Position() const { return parent ? parent->Position() + position * parent->WorldScale() : position; }
  Vec2 WorldScale() const { return parent ? parent->WorldScale() * scale : scale; }
  void SetLocalPosition(Vec2 to);
  void SetPosition(Vec2 to);
  void MoveBy(Vec2 offset) { SetPosition(Position() + offset); }
  /// Where to draw it, `between` the last two physics steps.
  Vec2 DrawnPosition(float between) const;
  bool IsShown() const { return visible && (!parent || parent->IsShown()); }

  /// It goes, with its children, after the current round of callbacks.
  void Destroy();
  void DestroyAfter(Seconds delay);
  bool IsDestroyed() const { return destroyed; }

  Scene& scene;
  const int id;
  std::string name;
  Tag tag{};
  Layer layer{};
  /// Scales the drawing and the children, but no collider.
  Vec2 scale{1, 1};
  /// Turns its own drawing, in degrees anticlockwise.
  float rotation = 0;
  /// While false, neither it nor its children are drawn or reached by a pointer. They still run.
  bool visible = true;

 private:
  friend class Physics;
  friend class RigidBody;
  friend class Scene;

  struct Hooks {
    bool frame, step, trigger, collision;
  };
  void Adopt(std::unique_ptr<Component> component, Hooks hooks);
  void Place(Vec2 to);
  [[noreturn]] void ThrowMissing(const std::type_info& type) const;

  bool destroyed = false;
  Object* parent;
  Vec2 position, positionBeforeStep;
  std::int64_t movedInStep = -1;
  RigidBody* body = nullptr;
  std::vector<Object*> children;
  std::vector<std::unique_ptr<Component>> components;
  std::vector<Component*> triggerListeners, collisionListeners;
};

inline void Show(Object& object, bool shown = true) { object.visible = shown; }
inline void Hide(Object& object) { object.visible = false; }

}  // namespace morvane
