#include "shared/store_keys.h"
#include "shared/virtual_joystick.h"
#include "shared/widgets.h"
#include "support.h"

namespace morvane {
namespace {

/// The stick of the arena over an empty scene, with the option images that show its mode. Points are on the
/// canvas, where the base is 200 units wide.
struct Stick : EmptyGame {
  explicit Stick(std::optional<int> stored = {}) {
    if (stored) game.store.Set(keys::savedControlMode, *stored);
    for (const char* name : {"OptionsControl1", "OptionsControl2", "OptionsControl3"})
      AddImage(scene.Canvas(), name, "hud/mode1Off", Placement::At(anchor::topLeft, {}, {10, 10}));
    joystick = &AddJoystickWidgets(scene.Canvas()).Add<VirtualJoystick>();
    Frame();
  }

  void Down(Vec2 at) { game.input.PointerDown(finger, game.input.ToPixels(at)); }
  void Move(Vec2 to) { game.input.PointerMove(finger, game.input.ToPixels(to)); }
  void Up(Vec2 at) { game.input.PointerUp(finger, game.input.ToPixels(at)); }

  Vec2 Axes() const { return {joystick->Horizontal(), joystick->Vertical()}; }
  bool Shown() const { return joystick->object.IsShown(); }
  Vec2 Base() const { return joystick->object.Get<RectTransform>().position; }
  Vec2 Knob() const { return joystick->object.Children().front()->Get<RectTransform>().position; }

  static constexpr int finger = 3;
  VirtualJoystick* joystick = nullptr;
};

void ExpectNear(Vec2 actual, Vec2 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

TEST(VirtualJoystick, TheStoredModeDecidesWhatAPressADragOffTheStickAndItsReleaseDo) {
  struct Case {
    std::optional<int> stored;
    bool shownHeld, shownLifted;
    Vec2 lifted, restsAt;
  };
  // A press inside the fixed stick's area, dragged far beyond it and lifted there.
  constexpr Vec2 press{200, 145}, far{500, 145}, corner{150, 145}, right{1, 0};
  // Only 1 to 3 name a mode; anything else leaves the floating stick of the scene.
  for (const Case c : {Case{{}, true, false, {}, press},
                       {1, false, false, right, corner},
                       {2, true, true, {}, corner},
                       {3, true, false, {}, press},
                       {0, true, false, {}, press},
                       {4, true, false, {}, press}}) {
    SCOPED_TRACE(testing::Message() << "stored " << c.stored.value_or(-1));
    Stick play(c.stored);
    EXPECT_EQ(play.Shown(), c.shownLifted) << "before a touch, as after one";
    play.Down(press);
    EXPECT_EQ(play.Base(), press) << "the stick comes to the finger in every mode";
    play.Move(far);
    ExpectNear(play.Axes(), right);
    EXPECT_EQ(play.Shown(), c.shownHeld);
    play.Up(far);
    ExpectNear(play.Axes(), c.lifted);
    EXPECT_EQ(play.Shown(), c.shownLifted);
    ExpectNear(play.Knob(), c.lifted * 40);
    play.Wait(0.5s);
    EXPECT_EQ(play.Base(), c.restsAt) << "a fixed stick goes back to its corner within half a second";
  }
}

TEST(VirtualJoystick, ADragOfATwentiethOfTheBaseSteersFullyAndTheKnobTravelsAFifth) {
  struct Case {
    Vec2 drag, keys, axes, knob;
  };
  constexpr Vec2 press{640, 400};
  // Inside the dead zone of 0.2 an axis is the keys' or the pad's; a deflection of 0.2 is the stick's own.
  for (const Case c : {Case{{3, -4}, {}, {0.3f, -0.4f}, {12, -16}},
                       {{1.9f, 0}, {-1, 0}, {-1, 0}, {7.6f, 0}},
                       {{2, 0}, {-1, 0}, {0.2f, 0}, {8, 0}},
                       {{0, -2}, {0, 1}, {0, -0.2f}, {0, -8}},
                       {{0, 1}, {0.5f, -0.5f}, {0.5f, -0.5f}, {0, 4}},
                       {{0, 300}, {}, {0, 1}, {0, 40}},
                       {{-300, -400}, {}, {-0.6f, -0.8f}, {-24, -32}}}) {
    SCOPED_TRACE(testing::Message() << "a drag of " << c.drag.x << ", " << c.drag.y);
    Stick play;
    play.game.input.axes = c.keys;
    play.Down(press);
    play.Move(press + c.drag);
    ExpectNear(play.Axes(), c.axes);
    ExpectNear(play.Knob(), c.knob);
  }
}

}  // namespace
}  // namespace morvane
