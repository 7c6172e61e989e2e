#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/object.h"

namespace morvane {

class DrawList;
class FollowCamera;
class Physics;
class Renderer;

std::string NameOfType(const std::type_info& type);

/// A world of objects, with its physics, its delayed calls and its interface.
class Scene {
 public:
  explicit Scene(Game& game);
  ~Scene();

  Object& Create(std::string name, Vec2 position = {}, Object* parent = nullptr);
  /// The root of the interface.
  Object& Canvas() { return *canvas; }

  /// Find gives null where Get throws an error with the name.
  Object* Find(std::string_view name) const;
  Object& Get(std::string_view name) const;
  template <class T>
  T& Get(std::string_view name) const {
    return Get(name).Get<T>();
  }
  std::vector<Object*> WithTag(Tag tag) const;

  template <class T>
  std::vector<T*> All() const {
    std::vector<T*> found;
    for (const auto& object : objects) {
      if (T* component = object->Find<T>(); component && !object->IsDestroyed()) found.push_back(component);
    }
    return found;
  }

  /// The first component of this type.
  template <class T>
  T* Find() const {
    for (const auto& object : objects) {
      if (T* component = object->Find<T>(); component && !object->IsDestroyed()) return component;
    }
    return nullptr;
  }

  template <class T>
  T& Get() const {
    T* found = Find<T>();
    if (!found) throw std::runtime_error("the scene has no " + NameOfType(typeid(T)));
    return *found;
  }

  const std::vector<std::unique_ptr<Object>>& Objects() const { return objects; }

  void Step();
  void Frame();
  void DrawWorld(DrawList& list, float between) const;

  Game& game;
  DelayedCalls calls;
  const std::unique_ptr<Physics> physics;
  Handle<FollowCamera> camera;

 private:
  friend class Object;
  friend class Renderer;

  struct Unstarted {
    Component* component;
    bool frame, step;
  };
  void StartNewComponents();
  void RemoveDestroyed();
  void Run(const std::vector<Component*>& components, void (Component::*hook)());

  std::vector<std::unique_ptr<Object>> objects;  // in order of creation, so parents come first
  std::vector<Unstarted> unstarted;
  std::vector<Component*> framed, stepped;
  std::vector<Renderer*> renderers;
  Object* canvas;
  int nextId = 1;
  std::int64_t steps = 0;
  bool stepping = false, anyDestroyed = false;
};

}  // namespace morvane
