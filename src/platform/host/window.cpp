/*
 * Drives a game from SDL: one loop hands it events as pointers, typing and axes, runs its frames
 * at a fixed period, then draws and presents. Keyboard and pad meet in `Axes`, which is read again
 * after every event. `hidden` decides whether the loop polls for events or sleeps until one comes,
 * and `closed` ends it. Window changes and the app's moves to and from the background both go
 * through `SetHidden`.
 */
#include "platform/host/window.h"

#include <SDL.h>
#include <SDL_image.h>

#include <array>
#include <bitset>
#include <thread>
#include <utility>

#include "platform/ui/input_field.h"

namespace morvane {
namespace {

// Finger ids are masked to 31 bits and so never negative, which keeps the mouse apart from them.
constexpr int mouseId = -1;
/// After a longer stall the game goes on from where it was, rather than racing to catch up.
constexpr Seconds mostCatchUp = 6 * framePeriod;

}  // namespace

std::filesystem::path UserDataFolder() {
  const std::unique_ptr<char, decltype(&SDL_free)> folder(SDL_GetPrefPath(nullptr, "morvane"), SDL_free);
  return folder ? folder.get() : ".morvane";
}

class Window::GamePad {
 public:
  GamePad() { SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER); }
  ~GamePad() {
    // The pad has to be closed while its subsystem still runs, and the member itself would be
    // destroyed only after this body.
    pad.reset();
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  }

  /// Keeps the pad in use while it is plugged in. Otherwise it takes the first pad there is, as it is held
  /// now, since a steady stick or a held button sends nothing until it moves.
  void Reconnect() {
    if (pad && SDL_GameControllerGetAttached(pad.get())) return;
    pad.reset();
    for (int i = 0; i < SDL_NumJoysticks() && !pad; ++i) pad.reset(SDL_GameControllerOpen(i));
    // Cleared before the check for a pad, so that pulling one out in mid-push does not leave the
    // stick held over.
    stick = {};
    buttons.reset();
    if (!pad) return;
    SDL_GameControllerUpdate();
    for (std::size_t axis = 0; axis < stick.size(); ++axis)
      stick[axis] = Share(SDL_GameControllerGetAxis(pad.get(), static_cast<SDL_GameControllerAxis>(axis)));
    for (std::size_t button = 0; button < buttons.size(); ++button)
      buttons[button] = SDL_GameControllerGetButton(pad.get(), static_cast<SDL_GameControllerButton>(button));
  }

  void Rumble() {
    if (pad) SDL_GameControllerRumble(pad.get(), 0xc000, 0xc000, 400);
  }

  /// SDL sends these only for the pad that is open.
  void Follow(const SDL_Event& event) {
    if (event.type == SDL_CONTROLLERAXISMOTION && event.caxis.axis < stick.size()) {
      stick[event.caxis.axis] = Share(event.caxis.value);
    } else if (event.cbutton.button < buttons.size()) {
      buttons[event.cbutton.button] = event.cbutton.state == SDL_PRESSED;
    }
  }

  Vec2 Axes() const {
    const Vec2 tilt{stick[SDL_CONTROLLER_AXIS_LEFTX], -stick[SDL_CONTROLLER_AXIS_LEFTY]};
    constexpr float deadZone = 0.2f;
    // The length counts, not each axis: 0.15 both ways is about 0.21 and passes, while 0.15 one
    // way leaves the answer to the direction buttons.
    if (tilt.Length() > deadZone) return tilt;
    const auto held = [&](auto which) { return buttons[which] ? 1.0f : 0.0f; };
    return {held(SDL_CONTROLLER_BUTTON_DPAD_RIGHT) - held(SDL_CONTROLLER_BUTTON_DPAD_LEFT),
            held(SDL_CONTROLLER_BUTTON_DPAD_UP) - held(SDL_CONTROLLER_BUTTON_DPAD_DOWN)};
  }

 private:
  static float Share(Sint16 value) { return static_cast<float>(value) / 32767; }

  std::unique_ptr<SDL_GameController, decltype(&SDL_GameControllerClose)> pad{nullptr,
                                                                              SDL_GameControllerClose};
  std::array<float, 2> stick{};
  std::bitset<SDL_CONTROLLER_BUTTON_MAX> buttons;
};

Window::Window(bool fullscreen) : gamePad(std::make_unique<GamePad>()) {
  // Without these two, SDL could report one touch as a finger and again as the mouse, and the game
  // would see two pointers.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetWindowMinimumSize(screen.Window(), 640, 360);
  if (fullscreen) ToggleFullscreen();
}

Window::~Window() = default;

void Window::Run(Game& game) {
  using Clock = std::chrono::steady_clock;
  game.device = {[this] { gamePad->Rumble(); }, [](const std::string& url) { SDL_OpenURL(url.c_str()); },
                 [](const char* line) { SDL_Log("%s", line); }};
  SetIcon(game);

  auto lastTime = Clock::now();
  // One period is owed from the start, so the first picture is drawn after a frame has run.
  Seconds owed = framePeriod;
  while (!closed) {
    game.Resize(PixelSize());
    // While hidden it stays in this loop and waits, running and drawing nothing, until an event
    // shows the window again or closes it.
    for (SDL_Event event; !closed && (hidden ? SDL_WaitEvent(&event) : SDL_PollEvent(&event));) {
      // Time spent hidden is not owed to the game.
      if (hidden) lastTime = Clock::now();
      HandleEvent(event, game);
    }
    if (static_cast<bool>(game.input.focus) != static_cast<bool>(SDL_IsTextInputActive())) {
      game.input.focus ? SDL_StartTextInput() : SDL_StopTextInput();
    }

    const auto now = Clock::now();
    // With 2.5 periods owed, two frames run and the half left over goes to `Draw`; a stall of ten
    // periods counts as six.
    owed = std::min<Seconds>(owed + (now - std::exchange(lastTime, now)), mostCatchUp);
    while (owed >= framePeriod) {
      game.Frame();
      owed = game.IsLoading() ? 0s : owed - framePeriod;  // the loading picture is shown first
    }
    screen.Draw(game.Draw(owed), game.cache);
    screen.Present();
    std::this_thread::sleep_until(now + 4ms);  // where presenting does not wait for the display
  }
  game.device = {};
}

void Window::HandleEvent(const SDL_Event& event, Game& game) {
  const auto finger = [&] { return static_cast<int>(event.tfinger.fingerId & 0x7fffffff); };
  // Touches come as shares of the window: x of 0.5 on 1280 pixels is pixel 640.
  const auto fingerPixel = [&] { return Vec2{event.tfinger.x, event.tfinger.y} * screen.PixelSize(); };
  switch (event.type) {
    case SDL_QUIT: closed = true; break;
    case SDL_WINDOWEVENT: HandleWindowChange(event.window.event, game); break;
    case SDL_APP_WILLENTERBACKGROUND: SetHidden(true, game); break;
    case SDL_APP_DIDENTERFOREGROUND: SetHidden(false, game); break;
    case SDL_FINGERDOWN: game.input.PointerDown(finger(), fingerPixel()); break;
    case SDL_FINGERMOTION: game.input.PointerMove(finger(), fingerPixel()); break;
    case SDL_FINGERUP: game.input.PointerUp(finger(), fingerPixel()); break;
    case SDL_MOUSEMOTION: game.input.PointerMove(mouseId, MousePixel(event.motion.x, event.motion.y)); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (event.button.button != SDL_BUTTON_LEFT) break;
      const Vec2 pixel = MousePixel(event.button.x, event.button.y);
      event.button.state == SDL_PRESSED ? game.input.PointerDown(mouseId, pixel)
                                        : game.input.PointerUp(mouseId, pixel);
      break;
    }
    case SDL_MOUSEWHEEL:
      game.input.Wheel(MousePixel(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
      break;
    case SDL_KEYDOWN:
      // A held F11 would otherwise flip the window back and forth; a held Backspace goes on
      // erasing.
      if (!event.key.repeat || event.key.keysym.sym == SDLK_BACKSPACE) HandleKey(event.key.keysym.sym, game);
      break;
    case SDL_TEXTINPUT:
      if (game.input.focus) game.input.focus->Type(event.text.text);
      break;
    case SDL_CONTROLLERAXISMOTION:
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: gamePad->Follow(event); break;
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED: gamePad->Reconnect(); break;
    default: break;
  }
  game.input.axes = Axes();
}

void Window::HandleKey(int key, Game& game) {
  if (key == SDLK_F11) ToggleFullscreen();
  if (key == SDLK_BACKSPACE && game.input.focus) game.input.focus->Backspace();
  if (key == SDLK_RETURN || key == SDLK_KP_ENTER || key == SDLK_ESCAPE) game.input.focus = {};
}

void Window::HandleWindowChange(int change, Game& game) {
  // The release may go to another window, which would leave a pointer down.
  if (change == SDL_WINDOWEVENT_FOCUS_LOST) game.input.CancelPointers();
  // The window's flags are asked, not the event, so whatever the change was, `hidden` ends up true
  // to them.
  SetHidden(SDL_GetWindowFlags(screen.Window()) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED), game);
}

void Window::SetHidden(bool now, Game& game) {
  // `hidden` has its new value from here on, and a repeated report stops here, so the lines below
  // run once a change.
  if (std::exchange(hidden, now) == now) return;
  game.input.CancelPointers();
  game.mixer.Suspend(hidden);
  game.store.Commit();
}

// SDL keeps its own copy of the icon, so the surface can go at the end. An image that does not
// load leaves the icon as it was.
void Window::SetIcon(Game& game) {
  const Texture& icon = game.art.Get("icon/windowIcon").parts.front().page->front();
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> image(IMG_Load(icon.file.c_str()),
                                                                       SDL_FreeSurface);
  if (image) SDL_SetWindowIcon(screen.Window(), image.get());
}

void Window::ToggleFullscreen() {
  const bool fullscreen = SDL_GetWindowFlags(screen.Window()) & SDL_WINDOW_FULLSCREEN;
  SDL_SetWindowFullscreen(screen.Window(), fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

Vec2 Window::MousePixel(int x, int y) const {
  // The mouse comes in window units, which on a dense display are larger than pixels: at 1280
  // units over 2560 pixels, x of 100 becomes 200. The 1 keeps the division defined if SDL fills in
  // no width.
  int width = 1;
  SDL_GetWindowSize(screen.Window(), &width, nullptr);
  return Vec2{static_cast<float>(x), static_cast<float>(y)} *
         (screen.PixelSize().x / static_cast<float>(width));
}

Vec2 Window::Axes() const {
  // Indexed by place on the keyboard, not by letter, so WASD keeps its shape on other layouts.
  const Uint8* down = SDL_GetKeyboardState(nullptr);
  const auto either = [&](SDL_Scancode a, SDL_Scancode b) { return down[a] || down[b] ? 1.0f : 0.0f; };
  const Vec2 keys{either(SDL_SCANCODE_RIGHT, SDL_SCANCODE_D) - either(SDL_SCANCODE_LEFT, SDL_SCANCODE_A),
                  either(SDL_SCANCODE_UP, SDL_SCANCODE_W) - either(SDL_SCANCODE_DOWN, SDL_SCANCODE_S)};
  return keys != Vec2{} ? keys : gamePad->Axes();
}

}  // namespace morvane
