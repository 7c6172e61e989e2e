#pragma once

#include <string_view>

#include "platform/core/delayed_calls.h"
#include "platform/core/geometry.h"
#include "platform/core/handle.h"
#include "platform/core/seconds.h"

namespace morvane {

class Game;
class Object;
class Scene;

/// A finger or the mouse, in canvas units from the bottom left corner.
struct Pointer {
  int id = 0;
  Vec2 position;
  /// It was taken away, as when the window is hidden, rather than lifted.
  bool cancelled = false;
};

/// A piece of an object's behaviour, made by Object::Add. Its constructor is its creation hook, and takes
/// the object first. Overridden hooks must be public, so that Add can see which are in use.
class Component : public Tracked {
 public:
  explicit Component(Object& object);
  virtual ~Component() = default;

  /// Runs once, before the first step or frame.
  virtual void OnStart() {}
  virtual void OnFrame() {}
  /// Runs before each physics step.
  virtual void OnStep() {}

  /// Trigger contacts of this object's own colliders, once per pair of objects. A contact's first step has
  /// both a begin and a stay.
  virtual void OnTriggerBegin(Object& /*other*/) {}
  virtual void OnTriggerStay(Object& /*other*/) {}
  virtual void OnTriggerEnd(Object& /*other*/) {}
  /// Solid contacts of any collider on the body that this object rides.
  virtual void OnCollisionBegin(Object& /*other*/) {}
  virtual void OnCollisionStay(Object& /*other*/) {}
  virtual void OnCollisionEnd(Object& /*other*/) {}

  virtual void OnAnimationEvent(std::string_view /*name*/) {}

  Seconds Now() const;

  /// One call per request. It runs even while the component is disabled, and dies with it.
  template <class C, class... Parameters, class... Arguments>
  void CallAfter(Seconds delay, void (C::*operation)(Parameters...), Arguments... arguments) {
    Calls().Add(
        Now() + delay, *this, Operation(operation),
        [self = static_cast<C*>(this), operation, arguments...] { (self->*operation)(arguments...); });
  }

  template <class C, class... Parameters>
  void CancelCalls(void (C::*operation)(Parameters...)) {
    Calls().Cancel(*this, Operation(operation));
  }

  Object& object;
  Scene& scene;
  Game& game;
  /// While false, it gets no frames or steps and is not drawn. Contacts still reach it.
  bool enabled = true;

 private:
  DelayedCalls& Calls() const;
};

}  // namespace morvane
