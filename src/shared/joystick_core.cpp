/*
 * Turns touches on an area into a deflection with two axes and moves the knob to match. A press
 * brings the base to the finger and shows it, drags are measured from that point, and a release
 * centres the knob and hides the base.
 */
#include "shared/joystick_core.h"

#include "shared/widgets.h"

namespace morvane {
namespace {

constexpr float deadZone = 0.2f;
// As shares of the base's size.
constexpr float fullDrag = 1 / 20.0f, knobTravel = 1 / 5.0f;

// Each axis is decided by itself: a deflection of 0.1 yields to the keys or pad, while -0.5 wins
// over them.
float OrAxis(float deflection, float axis) { return std::abs(deflection) >= deadZone ? deflection : axis; }

}  // namespace

class JoystickCore::Touches : public PointerHandler {
 public:
  Touches(Object& object, JoystickCore& joystick) : PointerHandler(object), joystick(joystick) {}

  void OnPointerDown(const Pointer& pointer) override { joystick.Press(pointer.position); }
  void OnPointerDrag(const Pointer& pointer) override { joystick.Drag(pointer.position); }
  void OnPointerUp(const Pointer& pointer) override { joystick.Release(pointer.cancelled); }

 private:
  JoystickCore& joystick;
};

JoystickCore::JoystickCore(Object& object)
    : Component(object),
      base(object.Get<RectTransform>()),
      joystickArea(scene.Get<RectTransform>("JoystickArea")),
      knob(object.Children().front()->Get<RectTransform>()) {
  joystickArea.object.Add<Touches>(*this);
  Hide(object);
}

float JoystickCore::Horizontal() const { return OrAxis(inputVector.x, game.input.axes.x); }
float JoystickCore::Vertical() const { return OrAxis(inputVector.y, game.input.axes.y); }

void JoystickCore::Press(Vec2 position) {
  base.position = origin = position;
  Show(object);
}

// With a base 200 wide, a drag of 10 units is already full deflection, which puts the knob 40
// units from the centre.
void JoystickCore::Drag(Vec2 position) { Deflect((position - origin) / (base.size * fullDrag)); }

void JoystickCore::Release(bool /*cancelled*/) {
  // Hiding alone would leave the last deflection in force.
  Deflect({});
  Hide(object);
}

void JoystickCore::Deflect(Vec2 to) {
  inputVector = to.Clamped();
  knob.position = inputVector * base.size * knobTravel;
}

// JoystickCore's constructor needs both objects, and the knob as the joystick's first child.
Object& AddJoystickWidgets(Object& parent) {
  AddGroup(parent, "JoystickArea");
  Object& joystick =
      AddImage(parent, "Joystick", "hud/joystickBase", Placement::At(anchor::bottomLeft, {}, {200, 200}))
          .object;
  AddImage(joystick, "JoystickImage", "hud/joystickKnob", {{0.27f, 0.27f}, {0.73f, 0.73f}});
  return joystick;
}

}  // namespace morvane
