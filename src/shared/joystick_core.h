#pragma once

#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace morvane {

/// Turns the touches on "JoystickArea" into two axes. Its object shows the base, and the first child the
/// knob.
class JoystickCore : public Component {
 public:
  explicit JoystickCore(Object& object);

  /// The stick's deflection, or within the dead zone that of the keys and the game pad.
  float Horizontal() const;
  float Vertical() const;

 protected:
  virtual void Press(Vec2 position);
  virtual void Drag(Vec2 position);
  virtual void Release(bool cancelled);
  void Deflect(Vec2 to);

  RectTransform& base;
  RectTransform& joystickArea;
  /// The point of the canvas that drags are measured from.
  Vec2 origin;

 private:
  class Touches;

  RectTransform& knob;
  Vec2 inputVector;
};

/// Makes "JoystickArea" and "Joystick", and returns the latter, for a joystick to be added to. Whatever is
/// added to `parent` later gets its touches first.
Object& AddJoystickWidgets(Object& parent);

}  // namespace morvane
