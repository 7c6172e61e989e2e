#pragma once

#include <map>
#include <string_view>

#include "platform/core/component.h"

namespace morvane {

class InputField;

/// Takes the pointers that land on its interface object, or on a child that only blocks them. A pointer
/// stays with it until it is lifted.
class PointerHandler : public Component {
 public:
  using Component::Component;
  virtual void OnPointerDown(const Pointer& /*pointer*/) {}
  virtual void OnPointerDrag(const Pointer& /*pointer*/) {}
  virtual void OnPointerUp(const Pointer& /*pointer*/) {}
  /// Upwards is positive.
  virtual void OnWheel(float /*notches*/) {}
};

/// Carries touches, the mouse and typing to the interface. Positions come in screen pixels.
class Input {
 public:
  explicit Input(Game& game) : game(game) {}

  void PointerDown(int id, Vec2 pixel);
  void PointerMove(int id, Vec2 pixel);
  void PointerUp(int id, Vec2 pixel);
  void CancelPointers();
  void Wheel(Vec2 pixel, float notches);
  /// What a pointer that landed there would reach.
  PointerHandler* HandlerAt(Vec2 pixel) const;
  Vec2 ToPixels(Vec2 onCanvas) const;

  /// Drops the focus of a field that is no longer shown.
  void Frame();

  /// The keys or the game pad: "Horizontal" and "Vertical", from -1 to 1, y up.
  Vec2 axes;
  /// The field that typing goes to.
  Handle<InputField> focus;

 private:
  struct Press {
    Handle<PointerHandler> handler;
    Vec2 position;
  };
  Vec2 ToCanvas(Vec2 pixel) const;
  void Release(int id, bool cancelled);

  Game& game;
  std::map<int, Press> presses;
};

}  // namespace morvane
