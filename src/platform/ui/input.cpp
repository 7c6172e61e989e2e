/*
 * Routes pointers to handlers. PointerDown finds the handler under the pointer and records a press
 * under its id; moves and the lift then go to that handler wherever the pointer is, until Release
 * removes the press. Positions are turned from pixels, y down, into canvas units, y up.
 */
#include "platform/ui/input.h"

#include "platform/game.h"
#include "platform/ui/input_field.h"
#include "platform/ui/layout.h"

namespace morvane {

Vec2 Input::ToCanvas(Vec2 pixel) const {
  // On a screen 1000 high with a canvas 500 high, pixel row 100 becomes (1000 - 100) * 500 / 1000
  // = 450.
  return Vec2{pixel.x, game.ScreenSize().y - pixel.y} * game.CanvasSize() / game.ScreenSize();
}

Vec2 Input::ToPixels(Vec2 onCanvas) const {
  return Vec2{onCanvas.x, game.CanvasSize().y - onCanvas.y} * game.ScreenSize() / game.CanvasSize();
}

PointerHandler* Input::HandlerAt(Vec2 pixel) const {
  Object* hit = HitTest(game.LastingScene(), ToCanvas(pixel));
  // The lasting scene goes first. Once something there is hit, the current scene is not asked,
  // even if no handler is found among the parents.
  if (!hit) hit = HitTest(game.CurrentScene(), ToCanvas(pixel));
  for (; hit; hit = hit->Parent()) {
    if (auto* handler = hit->Find<PointerHandler>(); handler && handler->enabled) return handler;
  }
  return nullptr;
}

void Input::PointerDown(int id, Vec2 pixel) {
  // A press still held under this id is cancelled first, so that its handler gets its OnPointerUp.
  Release(id, true);
  // Cleared before the handler is called, because an InputField takes the focus in OnPointerDown.
  focus = {};
  PointerHandler* handler = HandlerAt(pixel);
  // Each handler follows one pointer at a time.
  const auto holds = [&](const auto& entry) { return entry.second.handler.Get() == handler; };
  if (!handler || std::ranges::any_of(presses, holds)) return;
  presses[id] = {*handler, ToCanvas(pixel)};
  handler->OnPointerDown({id, ToCanvas(pixel)});
}

void Input::PointerMove(int id, Vec2 pixel) {
  const auto press = presses.find(id);
  if (press == presses.end() || !press->second.handler || press->second.position == ToCanvas(pixel)) return;
  press->second.position = ToCanvas(pixel);
  press->second.handler->OnPointerDrag({id, ToCanvas(pixel)});
}

void Input::PointerUp(int id, Vec2 pixel) {
  // Brings the position up to date, since Release reports the stored one.
  PointerMove(id, pixel);
  Release(id, false);
}

void Input::CancelPointers() {
  while (!presses.empty()) Release(presses.begin()->first, true);
}

void Input::Release(int id, bool cancelled) {
  // The press is taken out before the handler runs, so a handler that cancels pointers does not
  // get this one again. It also lets CancelPointers come to an end.
  const auto press = presses.extract(id);
  if (press && press.mapped().handler)
    press.mapped().handler->OnPointerUp({id, press.mapped().position, cancelled});
}

void Input::Wheel(Vec2 pixel, float notches) {
  if (PointerHandler* handler = HandlerAt(pixel)) handler->OnWheel(notches);
}

void Input::Frame() {
  if (focus && !focus->object.IsShown()) focus = {};
}

}  // namespace morvane
