/*
 * Steps an object's animation through its controller's states. Setters only store parameters and
 * raise mayReact; the next OnFrame then tries the transitions, fades out the previous clip and
 * advances the current one. Entering a state or reaching a clip's end raises mayReact again, so
 * transitions are not tested on frames where nothing changed.
 */
#include "platform/animation/animator.h"

#include <utility>

#include "platform/game.h"

namespace morvane {

Animator::Animator(Object& object, std::string_view controllerName) : Component(object) {
  SetController(controllerName);
}

void Animator::SetController(std::string_view name) {
  const AnimatorController* next = &game.animations.Controller(name);
  // Naming the controller already in use does not restart it.
  if (std::exchange(controller, next) != next) Enter(*controller->start, 0);
}

void Animator::Rebind() {
  parameters.clear();
  Enter(*controller->start, 0);
}

void Animator::Skip(Seconds time) {
  if (pose.clip) pose.time = std::fmod(pose.time + static_cast<float>(time.count()), pose.clip->length);
}

Animator::Parameter* Animator::Find(std::string_view name) {
  const auto found = std::ranges::find(parameters, name, &Parameter::name);
  return found == parameters.end() ? nullptr : &*found;
}

// The first call to name a parameter decides whether it is a trigger; later calls change only its
// value.
void Animator::Set(std::string_view name, float value, bool trigger) {
  Parameter* known = Find(name);
  (known ? *known : parameters.emplace_back(Parameter{std::string(name), 0, trigger})).value = value;
  mayReact = true;
}

void Animator::Enter(const AnimatorController::State& next, float blend) {
  // The old clip is frozen at the time it had reached and only its weight fades. With a blend of
  // 0.2 s, a frame of 0.05 s takes off a quarter.
  pose = {next.clip, 0, pose.clip, pose.time, blend > 0 ? 1.0f : 0.0f};
  blendTime = blend;
  state = &next;
  // A state without a clip counts as over at once, so an "end" transition can leave it on the next
  // frame.
  clipOver = !next.clip;
  mayReact = true;
}

void Animator::OnFrame() {
  if (mayReact) React();
  const auto time = static_cast<float>(game.FrameTime().count());
  if (pose.previousWeight > 0) pose.previousWeight -= time / blendTime;
  if (pose.clip && (pose.clip->loop || !clipOver)) Advance(time * pace);
}

void Animator::React() {
  mayReact = false;
  for (const Transition& transition : controller->transitions) {
    // The state is checked before Take, because Take uses up a trigger; one meant for another
    // state stays set.
    if ((transition.from && transition.from != state) || !Take(transition)) continue;
    Enter(*transition.to, transition.blend);
    break;
  }
  const Parameter* driver = Find(state->pace);
  // This follows the transitions, so it uses the state just entered. A pace parameter that was
  // never set gives 0 and the clip stands still; a negative one still plays forwards.
  pace = state->paceScale * (state->pace.empty() ? 1 : driver ? std::abs(driver->value) : 0);
}

bool Animator::Take(const Transition& transition) {
  Parameter* parameter = Find(transition.parameter);
  if (parameter && parameter->trigger) return std::exchange(parameter->value, 0.0f) != 0;
  // Only a trigger restarts the running state from anywhere; a lasting condition would do so for ever.
  if (!transition.from && transition.to == state) return false;

  const float value = parameter ? parameter->value : 0;
  switch (transition.test) {
    case Transition::Test::IsSet: return value != 0;
    case Transition::Test::IsClear: return value == 0;
    case Transition::Test::Above: return value > transition.bound;
    case Transition::Test::Below: return value < transition.bound;
    case Transition::Test::ClipOver: return clipOver;
  }
  return false;
}

void Animator::Advance(float time) {
  const Clip& clip = *pose.clip;
  const float from = pose.time, to = from + time;
  const bool ends = to >= clip.length;
  // Time and flags are settled before the events go out, so a handler may change the controller
  // without being overwritten here.
  pose.time = !ends ? to : clip.loop ? std::fmod(to, clip.length) : clip.length;
  if (ends) clipOver = mayReact = true;

  const float intoNextLap = ends && clip.loop ? pose.time : 0;
  for (const Clip::Event& event : clip.events) {
    // In a looping clip of length 1, going from 0.9 by 0.2 passes events at 0.95, 1 and 0.05. One
    // at exactly 0.1 waits for the next frame, so none fires twice.
    const bool passed = (event.time >= from && (event.time < to || ends)) || event.time < intoNextLap;
    for (std::size_t i = 0; passed && i < object.Components().size(); ++i) {
      object.Components()[i]->OnAnimationEvent(event.name);
    }
  }
}

}  // namespace morvane
