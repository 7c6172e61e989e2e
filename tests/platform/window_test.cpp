/*
 * Feeds made-up SDL events to a Window and checks what they do to the game behind it: the stick, a
 * button, a slider, a text field and the game pad's axes. Small functions build the events, with
 * positions given in pixels of a 1280x720 screen, and the WindowInput fixture passes them straight
 * to the window's handler. Many tests run a table of event rows against one fixture, so what a row
 * leaves held or focused can reach the next unless the loop clears it. The pad test at the end
 * also attaches virtual joysticks to SDL, because there the window must read a device's state and
 * not only events.
 */
#include "platform/host/window.h"

#include <SDL.h>

#include <cstring>

#include "shared/virtual_joystick.h"
#include "shared/widgets.h"
#include "support.h"

namespace morvane {
namespace {

// The size in whose pixels the tests speak, with y counted down from the top. The window itself
// may be smaller, but of the same shape.
constexpr Vec2 screenSize{1280, 720};

// SDL gives a finger's place as a share of the window, so pixel {640, 360} becomes {0.5, 0.5}
// whatever size the window has.
SDL_Event Finger(SDL_EventType type, SDL_FingerID finger, Vec2 pixel) {
  SDL_Event event{};
  event.type = type;
  event.tfinger.fingerId = finger;
  event.tfinger.x = pixel.x / screenSize.x;
  event.tfinger.y = pixel.y / screenSize.y;
  return event;
}

SDL_Event FocusLost() {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  return event;
}

SDL_Event Text(const char* typed) {
  SDL_Event event{};
  event.type = SDL_TEXTINPUT;
  // Leaves the last byte alone. The event starts out zeroed, so the text stays terminated even
  // when it has to be cut.
  std::strncpy(event.text.text, typed, sizeof event.text.text - 1);
  return event;
}

SDL_Event Key(SDL_Keycode key) {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.keysym.sym = key;
  return event;
}

// `which` is the axis or the button, depending on the type, and not SDL's field of that name,
// which holds the pad's id and stays 0 here. `value` counts for an axis only.
SDL_Event Pad(SDL_EventType type, Uint8 which, Sint16 value = 0) {
  SDL_Event event{};
  event.type = type;
  if (type == SDL_CONTROLLERAXISMOTION) {
    event.caxis.axis = which;
    event.caxis.value = value;
  } else {
    event.cbutton.button = which;
    event.cbutton.state = type == SDL_CONTROLLERBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
  }
  return event;
}

/// The events that a window gets, on a screen that nobody sees, over a floating stick and one button.
/// Events give fingers as shares of the window, so the pixels here are those of a window of `screenSize`.
struct WindowInput : testing::Test, EmptyGame {
  // The hint has to come before the window, as SDL picks its video driver when video starts.
  WindowInput() {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");  // draws in memory, with no graphics driver to load
    window.emplace(false);
    game.Resize(window->PixelSize());
    // Centred 100 pixels in from the right and bottom edges, at {1180, 620}, the button covers
    // 1120 to 1240 across and 560 to 680 down.
    AddButton(scene.Canvas(), "turboButton", "ui/roundPurple",
              Placement::At(anchor::bottomRight, {-100, 100}, {120, 120}))
        .OnClick([this] { ++clicks; });
  }

  void Send(const SDL_Event& event) { window->HandleEvent(event, game); }
  /// The mouse speaks in the window's own pixels.
  SDL_Event Mouse(SDL_EventType type, Vec2 pixel) const {
    // On the dummy driver's window, 1024 wide, a pixel at 1180 becomes 1180 * 1024 / 1280 = 944.
    const Vec2 at = pixel * window->PixelSize() / screenSize;
    SDL_Event event{};
    event.type = type;
    // Motion and button events keep their position in different members of SDL's union, so each
    // kind fills its own.
    if (type == SDL_MOUSEMOTION) {
      event.motion.x = static_cast<Sint32>(at.x);
      event.motion.y = static_cast<Sint32>(at.y);
    } else {
      event.button.button = SDL_BUTTON_LEFT;
      event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
      event.button.x = static_cast<Sint32>(at.x);
      event.button.y = static_cast<Sint32>(at.y);
    }
    return event;
  }
  Vec2 Stick() const { return {stick.Horizontal(), stick.Vertical()}; }

  // Optional, so that the constructor can set the video hint before the window is made.
  std::optional<Window> window;
  // Made before the constructor's body runs, so the stick is on the canvas ahead of the button.
  VirtualJoystickHouse& stick = AddJoystickWidgets(scene.Canvas()).Add<VirtualJoystickHouse>();
  int clicks = 0;
};

void ExpectNear(Vec2 actual, Vec2 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

TEST_F(WindowInput, OneFingerSteersWhileAnotherPressesAButton) {
  // Within the stick's full drag of 10 pixels, so that its share shows.
  constexpr Vec2 thumb{150, 585}, upAndLeft{-3, -4}, button{1180, 620};
  Send(Finger(SDL_FINGERDOWN, 0, thumb));
  Send(Finger(SDL_FINGERMOTION, 0, thumb + upAndLeft));
  // A drag of {-3, -4} out of 10 gives 0.3 to the left and 0.4 up: the screen counts y downwards
  // and the stick upwards.
  ExpectNear(Stick(), {-0.3f, 0.4f});

  Send(Finger(SDL_FINGERDOWN, 1, button));
  // The second finger moves as well as presses, to show that its motion does not reach the stick
  // held by the first.
  Send(Finger(SDL_FINGERMOTION, 1, button + Vec2{5, 5}));
  Send(Finger(SDL_FINGERUP, 1, button + Vec2{5, 5}));
  EXPECT_EQ(clicks, 1);
  ExpectNear(Stick(), {-0.3f, 0.4f});

  // 20 pixels is twice the full drag, so the stick stays at its limit of 1.
  Send(Finger(SDL_FINGERMOTION, 0, thumb + Vec2{0, 20}));
  ExpectNear(Stick(), {0, -1});
  Send(Finger(SDL_FINGERUP, 0, thumb + Vec2{0, 20}));
  ExpectNear(Stick(), {});

  // A finger whose lifting was lost steers afresh from where it lands next.
  Send(Finger(SDL_FINGERDOWN, 0, thumb));
  Send(Finger(SDL_FINGERMOTION, 0, thumb + Vec2{0, 20}));
  // The same finger lands again with no lift in between. The drag must count from the new place: 3
  // pixels give 0.3, where the old place would give a full push to the right.
  Send(Finger(SDL_FINGERDOWN, 0, thumb + Vec2{100, 0}));
  Send(Finger(SDL_FINGERMOTION, 0, thumb + Vec2{103, 0}));
  ExpectNear(Stick(), {0.3f, 0});
}

/// Events that the window gets in a row, and what they should come to.
template <class Outcome>
struct EventCase {
  // Printed when the case fails, to tell which row of the table it was.
  const char* what;
  std::vector<SDL_Event> events;
  Outcome outcome;
};

TEST_F(WindowInput, AButtonClicksWhenThePressThatLandedOnItIsLiftedOverIt) {
  // `edge` lies 55 pixels from the button's centre both ways, just inside its half width of 60,
  // while `off` is 180 to the left.
  constexpr Vec2 on{1180, 620}, edge{1235, 675}, off{1000, 620};
  const std::vector<EventCase<int>> cases{
      {"a tap", {Finger(SDL_FINGERDOWN, 0, on), Finger(SDL_FINGERUP, 0, on)}, 1},
      {"a click", {Mouse(SDL_MOUSEBUTTONDOWN, on), Mouse(SDL_MOUSEBUTTONUP, on)}, 1},
      {"a press that slides within it",
       {Finger(SDL_FINGERDOWN, 0, on), Finger(SDL_FINGERMOTION, 0, edge), Finger(SDL_FINGERUP, 0, edge)},
       1},
      {"a press let go beside it",
       {Finger(SDL_FINGERDOWN, 0, on), Finger(SDL_FINGERMOTION, 0, off), Finger(SDL_FINGERUP, 0, off)},
       0},
      {"a mouse let go beside it",
       {Mouse(SDL_MOUSEBUTTONDOWN, on), Mouse(SDL_MOUSEMOTION, off), Mouse(SDL_MOUSEBUTTONUP, off)},
       0},
      {"a press that leaves it and comes back",
       {Finger(SDL_FINGERDOWN, 0, on), Finger(SDL_FINGERMOTION, 0, off), Finger(SDL_FINGERMOTION, 0, on),
        Finger(SDL_FINGERUP, 0, on)},
       1},
      {"a press that lands beside it and slides onto it",
       {Finger(SDL_FINGERDOWN, 0, off), Finger(SDL_FINGERMOTION, 0, on), Finger(SDL_FINGERUP, 0, on)},
       0},
      {"a second finger on it while the first holds it",
       {Finger(SDL_FINGERDOWN, 0, on), Finger(SDL_FINGERDOWN, 1, edge), Finger(SDL_FINGERUP, 1, edge),
        Finger(SDL_FINGERUP, 0, on)},
       1},
      {"a press that the window takes away when it loses the focus",
       {Finger(SDL_FINGERDOWN, 0, on), FocusLost(), Finger(SDL_FINGERUP, 0, on)},
       0},
  };
  for (const auto& c : cases) {
    // The rows share one button and one counter, so the count starts again for each.
    clicks = 0;
    for (const SDL_Event& event : c.events) Send(event);
    EXPECT_EQ(clicks, c.outcome) << c.what;
  }
}

TEST_F(WindowInput, ASliderFollowsThePressThatLandedOnItAndStopsAtItsEnds) {
  // 400 wide from x = 440, from silence at -80 to full volume at 0.
  Slider& slider =
      AddSlider(scene.Canvas(), "volume", Placement::At(anchor::top, {0, -100}, {400, 66}), -80, 0);
  constexpr float y = 100;
  // `quarter` is 100 of the 400 pixels in, so it gives -80 + 0.25 * 80 = -60, and `half` gives
  // -40. `under` lines up with `quarter` but lies below the slider.
  constexpr Vec2 quarter{540, y}, half{640, y}, beyondTheRight{1000, y}, beyondTheLeft{100, y},
      under{540, 300};
  const std::vector<EventCase<float>> cases{
      {"a press", {Finger(SDL_FINGERDOWN, 0, quarter)}, -60},
      {"a drag beyond the right end",
       {Finger(SDL_FINGERDOWN, 0, quarter), Finger(SDL_FINGERMOTION, 0, beyondTheRight)},
       0},
      {"a drag beyond the left end, let go there",
       {Finger(SDL_FINGERDOWN, 0, half), Finger(SDL_FINGERMOTION, 0, beyondTheLeft),
        Finger(SDL_FINGERUP, 0, beyondTheLeft)},
       -80},
      {"a press below it that slides onto it",
       {Finger(SDL_FINGERDOWN, 0, under), Finger(SDL_FINGERMOTION, 0, quarter)},
       -40},
      {"a second finger on it while the first holds it",
       {Finger(SDL_FINGERDOWN, 0, quarter), Finger(SDL_FINGERDOWN, 1, half),
        Finger(SDL_FINGERMOTION, 1, beyondTheRight)},
       -60},
  };
  for (const auto& c : cases) {
    // The starting value is also what a row expects when its press must not move the slider, as
    // with the press that lands below it.
    slider.SetValue(-40);
    for (const SDL_Event& event : c.events) Send(event);
    EXPECT_EQ(slider.Value(), c.outcome) << c.what;
    // Some rows end with a finger still down. Lifting both keeps that hold out of the next row,
    // and a lift for a finger that never landed must do no harm.
    for (const SDL_FingerID finger : {0, 1}) Send(Finger(SDL_FINGERUP, finger, under));
  }
}

TEST_F(WindowInput, TypingGoesToTheFieldLastTappedUntilSomethingElseIsPressed) {
  InputField& field = AddNickField(scene.Canvas(), "nick", Placement::At(anchor::top, {0, -250}, {400, 80}));
  // The field is 80 high around y = 250, so it reaches from 210 to 290, and `elsewhere` is well
  // below it.
  constexpr Vec2 onField{640, 250}, elsewhere{640, 400};
  const auto tap = [](Vec2 at) {
    return std::vector{Finger(SDL_FINGERDOWN, 0, at), Finger(SDL_FINGERUP, 0, at)};
  };
  // A row holds one flat list of events, so taps and typing are strung together in the order
  // given.
  const auto joined = [](std::vector<std::vector<SDL_Event>> runs) {
    std::vector<SDL_Event> all;
    for (auto& run : runs) all.insert(all.end(), run.begin(), run.end());
    return all;
  };
  // The limit shows in the last row: twenty letters come in two events, and the field keeps the
  // first sixteen, up to the p. In the row before it, the ë must go as a whole, since taking one
  // byte would leave half a letter.
  const std::vector<EventCase<std::string>> cases{
      {"typing before a tap", {Text("Sam")}, ""},
      {"a tap on the field", joined({tap(onField), {Text("Sam")}}), "Sam"},
      {"a tap elsewhere after it", joined({tap(onField), tap(elsewhere), {Text("Sam")}}), ""},
      {"a mouse click on the field",
       {Mouse(SDL_MOUSEBUTTONDOWN, onField), Mouse(SDL_MOUSEBUTTONUP, onField), Text("Sam")},
       "Sam"},
      {"the end of typing", joined({tap(onField), {Text("Sa"), Key(SDLK_RETURN), Text("m")}}), "Sa"},
      {"a backspace over a letter of two bytes", joined({tap(onField), {Text("Zoë"), Key(SDLK_BACKSPACE)}}),
       "Zo"},
      {"more than a nick holds", joined({tap(onField), {Text("Abcdefghij"), Text("klmnopqrst")}}),
       "Abcdefghijklmnop"},
  };
  for (const auto& c : cases) {
    field.SetValue("");
    // Without this, a field tapped in one row would still take the typing of the next.
    game.input.focus = {};
    for (const SDL_Event& event : c.events) Send(event);
    EXPECT_EQ(field.Value(), c.outcome) << c.what;
  }
}

TEST_F(WindowInput, TheGameRunsUntilTheWindowIsClosed) {
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  // The request to close is already queued when Run starts, so the loop has a reason to end.
  SDL_PushEvent(&quit);
  alarm(10);  // a window that stays open would run for ever
  window->Run(game);
  // Calls the alarm off, which would otherwise end the whole process during a later test.
  alarm(0);
  // The clock must have moved by at least one frame, so Run has to play a frame even though the
  // closing was already waiting.
  EXPECT_GE(game.Now(), framePeriod);
}

TEST_F(WindowInput, OpensAtTheLargestSizeOfItsShapeThatTheDisplayHasRoomFor) {
  // The width is the limit here: 1024 * 9 / 16 = 576, which fits within 768.
  EXPECT_EQ(window->PixelSize(), (Vec2{1024, 576})) << "on the dummy driver's display of 1024x768";
  struct Case {
    Vec2 room, size;
  };
  // Beside a panel and under a title bar, and on a large display.
  for (const Case c :
       {Case{{1366, 710}, {1262.2f, 710}}, {{1280, 690}, {1226.7f, 690}}, {{3840, 2100}, screenSize}}) {
    // In the first two rooms the height is the limit, as in 710 * 16 / 9 = 1262.2. The last has
    // room for more, yet the size stops at the one asked for.
    const Vec2 size = FitShape(screenSize, c.room);
    SCOPED_TRACE(testing::Message() << "in " << c.room.x << "x" << c.room.y);
    // Compares the ratio with 1, since the expected sizes are rounded to a tenth of a pixel: a
    // tolerance of 0.001 then means about one pixel in 1262.
    ExpectNear(size / c.size, {1, 1});
  }
}

TEST_F(WindowInput, TheGamePadsLeftStickSteersOutsideItsDeadZoneAndTheCrossWithin) {
  struct Case {
    std::vector<SDL_Event> events;
    Vec2 axes;
  };
  // SDL reports one axis per event, so a tilt takes two. Its y grows downwards, which is why
  // -16384 should read as 0.5 up.
  const auto tilt = [](Sint16 x, Sint16 y) {
    return std::vector{Pad(SDL_CONTROLLERAXISMOTION, SDL_CONTROLLER_AXIS_LEFTX, x),
                       Pad(SDL_CONTROLLERAXISMOTION, SDL_CONTROLLER_AXIS_LEFTY, y)};
  };
  // The rows run in order and build on each other. 5243 is 0.16 on each axis, 0.226 in all, and
  // counts, while 4000 is 0.173 in all and does not. That small tilt is still there when the cross
  // is pressed, so the cross steers. The cross is then still held when the stick goes fully down,
  // and the stick wins. The last row lets go of both.
  const std::vector<Case> cases{
      {tilt(16384, -16384), {0.5f, 0.5f}},
      {tilt(-32767, 0), {-1, 0}},
      {tilt(0, 9830), {0, -0.3f}},
      {tilt(5243, -5243), {0.16f, 0.16f}},  // the dead zone is round
      {tilt(4000, -4000), {}},
      {{Pad(SDL_CONTROLLERAXISMOTION, SDL_CONTROLLER_AXIS_RIGHTX, 32767)}, {}},
      {{Pad(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_DPAD_LEFT)}, {-1, 0}},
      {tilt(0, 32767), {0, -1}},
      {{Pad(SDL_CONTROLLERAXISMOTION, SDL_CONTROLLER_AXIS_LEFTY, 0),
        Pad(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_DPAD_LEFT)},
       {}},
  };
  for (const Case& c : cases) {
    // Nothing is reset between rows, so a changed order would change what some of them test.
    for (const SDL_Event& event : c.events) Send(event);
    SCOPED_TRACE(testing::Message() << "expecting " << c.axes.x << ", " << c.axes.y);
    ExpectNear(game.input.axes, c.axes);
  }
}

/// A pad made up by SDL, held as it is told, for as long as the test keeps it. An unknown one is no game pad
/// to SDL until it learns how to read it.
class HeldPad {
 public:
  explicit HeldPad(std::initializer_list<std::pair<SDL_GameControllerAxis, Sint16>> axes,
                   std::initializer_list<SDL_GameControllerButton> buttons = {}, bool known = true) {
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");  // the window that nobody sees has no focus
    SDL_VirtualJoystickDesc made{};
    // SDL checks this field before it accepts the description.
    made.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    made.type = known ? SDL_JOYSTICK_TYPE_GAMECONTROLLER : SDL_JOYSTICK_TYPE_UNKNOWN;
    made.naxes = SDL_CONTROLLER_AXIS_MAX;
    made.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    if (!known) made.vendor_id = made.product_id = 0x1234;  // what SDL ties a way of reading it to
    // Attaching returns a device index, which opening takes. The index can shift as devices come
    // and go, so the open joystick is what is kept.
    joystick = SDL_JoystickOpen(SDL_JoystickAttachVirtualEx(&made));
    for (const auto& [axis, value] : axes) SDL_JoystickSetVirtualAxis(joystick, axis, value);
    for (const auto button : buttons) SDL_JoystickSetVirtualButton(joystick, button, SDL_PRESSED);
    // The values set above only show in the joystick's state after an update, so the pad is
    // already held when the constructor returns.
    SDL_JoystickUpdate();
  }
  // A copy would close the same joystick a second time.
  HeldPad(const HeldPad&) = delete;
  HeldPad& operator=(const HeldPad&) = delete;
  ~HeldPad() { PullOut(); }

  /// Teaches SDL to read it as a game pad whose controls are numbered as SDL numbers them.
  void MakeKnown() const {
    // The id is 32 hexadecimal digits and a closing zero.
    std::array<char, 33> guid{};
    SDL_JoystickGetGUIDString(SDL_JoystickGetGUID(joystick), guid.data(), guid.size());
    // SDL expects the id, a name, and then pairs of control and source, parted by commas. The
    // first axis adds "leftx:a0" and the first button "a:b0".
    std::string mapping = guid.data() + std::string(",Learnt pad");
    for (int axis = 0; axis < SDL_CONTROLLER_AXIS_MAX; ++axis) {
      mapping += std::string(",") + SDL_GameControllerGetStringForAxis(SDL_GameControllerAxis(axis)) + ":a" +
                 std::to_string(axis);
    }
    for (int button = 0; button < SDL_CONTROLLER_BUTTON_MAX; ++button) {
      mapping += std::string(",") + SDL_GameControllerGetStringForButton(SDL_GameControllerButton(button)) +
                 ":b" + std::to_string(button);
    }
    SDL_GameControllerAddMapping(mapping.c_str());
  }

  void PullOut() {
    // Lets a test pull the pad out early: the destructor then finds nothing left to do.
    if (!joystick) return;
    // Has to be read before the joystick is closed, as the pointer is no use afterwards.
    const SDL_JoystickID id = SDL_JoystickInstanceID(joystick);
    SDL_JoystickClose(std::exchange(joystick, nullptr));
    // Detaching takes the current device index, not the id, so the pad is looked up by its id
    // among those now attached.
    for (int device = 0; device < SDL_NumJoysticks(); ++device) {
      if (SDL_JoystickGetDeviceInstanceID(device) == id) SDL_JoystickDetachVirtual(device);
    }
  }

 private:
  // Null once the pad has been pulled out.
  SDL_Joystick* joystick = nullptr;
};

TEST_F(WindowInput, APadIsReadAsItIsHeldWhenItConnectsAndSteersNothingOncePulledOut) {
  // Sets the type only, so these events do not tell the window which pad they are about.
  const auto deviceEvent = [](SDL_EventType type) {
    SDL_Event event{};
    event.type = type;
    return event;
  };
  // A pad that SDL cannot read is passed over.
  HeldPad tilted({{SDL_CONTROLLER_AXIS_LEFTX, 16384}, {SDL_CONTROLLER_AXIS_LEFTY, -16384}}, {}, false);
  HeldPad crossHeld({}, {SDL_CONTROLLER_BUTTON_DPAD_LEFT});
  // The test sends no button event, so the push to the left has to come from reading the pad as it
  // is held.
  Send(deviceEvent(SDL_CONTROLLERDEVICEADDED));
  ExpectNear(game.input.axes, {-1, 0});

  // Another pad that comes, even one listed ahead of it, leaves the one in use alone.
  tilted.MakeKnown();
  // The tilted pad was attached first and can now be read, so picking the first in the list again
  // would wrongly give its tilt.
  Send(deviceEvent(SDL_CONTROLLERDEVICEADDED));
  ExpectNear(game.input.axes, {-1, 0});

  crossHeld.PullOut();
  // With the cross pad gone, the window has to turn to the one that is left and read its tilt,
  // 16384 of 32767 each way.
  Send(deviceEvent(SDL_CONTROLLERDEVICEREMOVED));
  ExpectNear(game.input.axes, {0.5f, 0.5f});

  tilted.PullOut();
  Send(deviceEvent(SDL_CONTROLLERDEVICEREMOVED));
  // No pad is left, and the last tilt must not go on steering.
  ExpectNear(game.input.axes, {});
}

}  // namespace
}  // namespace morvane
