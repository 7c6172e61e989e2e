/*
 * Drives a Game by hand: input goes in through the same pointer and axis interface that the pilot
 * uses, and time passes only as frames are run. Wait and WaitUntil go through Frame, so the
 * autopilot acts during them, whereas Load and Tap run a bare game frame. Looking up a control
 * takes two steps: Shown lists what is visible, and Reaches asks the input who would receive a
 * touch there.
 */
#include "drive/driver.h"

#include "drive/autopilot.h"
#include "shared/widgets.h"

namespace morvane {

Driver::Driver(const Game::Options& options, std::vector<SceneRecipe> scenes)
    : game(options, std::move(scenes)) {
  game.Frame();
}

void Driver::Load(int index) {
  game.LoadSceneNow(index);
  game.Frame();
}

void Driver::Frame() {
  if (autopilot) {
    // The move is set before the game's frame, so that this frame already sees it.
    const AutopilotMove move = Autopilot(CurrentScene());
    game.input.axes = move.axes;
    for (const std::string_view name : move.buttons) {
      if (const Object* button = Reachable(name)) Press(*button);
    }
  }
  game.Frame();
}

void Driver::Wait(Seconds time) {
  WaitUntil([] { return false; }, time);
}

// Tests the condition before the clock, so one that already holds succeeds without a frame, even
// with no time allowed. Time moves in whole frames and can run past the limit.
bool Driver::WaitUntil(const std::function<bool()>& condition, Seconds atMost) {
  const Seconds end = game.Now() + atMost;
  while (!condition()) {
    if (game.Now() >= end) return false;
    Frame();
  }
  return true;
}

template <class T>
std::vector<T*> Driver::Shown() {
  std::vector<T*> shown;
  // The lasting scene comes first, which decides between equal names in Reachable and Texts.
  for (const Scene* scene : {&game.LastingScene(), &game.CurrentScene()}) {
    std::ranges::copy_if(scene->All<T>(), std::back_inserter(shown),
                         [](const T* each) { return each->enabled && each->object.IsShown(); });
  }
  return shown;
}

Vec2 Driver::CentreOf(const Object& control) const {
  return game.input.ToPixels(control.Get<RectTransform>().OnCanvas().Centre());
}

// A control covered by another fails here, because the input then names the other one's handler.
bool Driver::Reaches(const Object& control) const {
  const PointerHandler* handler = game.input.HandlerAt(CentreOf(control));
  return handler && &handler->object == &control;
}

// Among several controls of this name, the first that can be reached wins.
const Object* Driver::Reachable(std::string_view name) {
  for (const PointerHandler* control : Shown<PointerHandler>()) {
    if (control->object.name == name && Reaches(control->object)) return &control->object;
  }
  return nullptr;
}

bool Driver::CanTap(std::string_view name) { return Reachable(name) != nullptr; }

void Driver::Press(const Object& control) {
  constexpr int tappingFinger = 1000;
  const Vec2 centre = CentreOf(control);
  game.input.PointerDown(tappingFinger, centre);
  game.input.PointerUp(tappingFinger, centre);
}

void Driver::Tap(std::string_view name) {
  const Object* control = Reachable(name);
  if (!control) {
    // Looks again without regard to visibility, only to tell a hidden control from a missing one
    // in the message.
    const bool exists = CurrentScene().Find(name) || game.LastingScene().Find(name);
    throw std::runtime_error("\"" + std::string(name) +
                             (exists ? "\" is hidden or covered" : "\" does not exist"));
  }
  Press(*control);
  game.Frame();
}

void Driver::Type(std::string_view text) {
  if (!game.input.focus) throw std::runtime_error("no field has the focus");
  game.input.focus->Type(text);
}

void Driver::Shot(const std::filesystem::path& file) {
  // The screen is made for the first shot, at the size the game has then, and kept for later ones.
  if (!screen) screen.emplace(Screen::Kind::Unseen, game.ScreenSize());
  screen->Draw(game.Draw(), game.cache);
  screen->Save(file);
}

std::vector<std::string> Driver::Buttons() {
  std::vector<std::string> names;
  for (const PointerHandler* control : Shown<PointerHandler>()) {
    if (Reaches(control->object)) names.push_back(control->object.name);
  }
  return names;
}

std::map<std::string, std::string> Driver::Texts() {
  std::map<std::string, std::string> texts;
  for (const Text* text : Shown<Text>()) {
    // For equal names the later text replaces the earlier one.
    if (!text->text.empty()) texts[text->object.name] = text->text;
  }
  return texts;
}

std::vector<std::string> Driver::Sounds() const {
  std::vector<std::string> names;
  for (const AudioSource* source : game.mixer.Playing()) names.push_back(source->Clip().name);
  return names;
}

}  // namespace morvane
