/*
 * Turns data files into clips and animator controllers. The constructor reads every clip but only
 * indexes the controllers' sources, and Controller builds one when it is first asked for and keeps
 * it. Read applies the controller named by "like" first and lays the new entries over it. States,
 * clips and sources are linked by plain pointers into maps and into the loaded files, so those
 * must stay in place once linked.
 */
#include "platform/animation/animations.h"

#include <sstream>

#include "platform/drawing/art.h"

namespace morvane {
namespace {

using State = AnimatorController::State;
using Transition = AnimatorController::Transition;

const State* StateNamed(const Data& name, const AnimatorController& controller) {
  const auto found = controller.states.find(name.Text());
  // Fail must not return, as the next line dereferences the result.
  if (found == controller.states.end()) name.Fail("expected the name of one of the controller's states");
  return &found->second;
}

Transition ReadTransition(const Data& data, const AnimatorController& controller) {
  data.AllowOnly({"from", "to", "when", "blend"});
  Transition transition;
  if (const Data* from = data.Find("from")) transition.from = StateNamed(*from, controller);
  transition.to = StateNamed(data["to"], controller);
  transition.blend = data.NumberOr("blend", 0);

  // The first word is the parameter, so a space must follow it: "Speed > 1" gives Speed, Above and
  // 1. "!Grounded" gives IsClear on Grounded, "end" gives ClipOver, and any other single word
  // stays IsSet.
  std::istringstream condition(data["when"].Text());
  condition >> transition.parameter;
  if (char sign = 0; condition >> sign) {
    if ((sign != '<' && sign != '>') || !(condition >> transition.bound))
      data.Fail("expected a test like Speed > 1");
    transition.test = sign == '>' ? Transition::Test::Above : Transition::Test::Below;
  } else if (transition.parameter == "end") {
    transition.test = Transition::Test::ClipOver;
  } else if (transition.parameter.starts_with('!')) {
    transition.test = Transition::Test::IsClear;
    transition.parameter.erase(0, 1);
  }
  return transition;
}

}  // namespace

Animations::Animations(const std::filesystem::path& folder, Art& art)
    : art(art), files(Data::LoadAll(folder)) {
  for (const Data& file : files) {
    file.AllowOnly({"clips", "controllers"});
    for (const Data& clip : file.EntriesOf("clips")) {
      if (!clips.try_emplace(clip.Key(), clip).second) clip.Fail("another clip is named " + clip.Key());
    }
    for (const Data& source : file.EntriesOf("controllers")) {
      if (!sources.try_emplace(source.Key(), &source).second)
        source.Fail("another controller is named " + source.Key());
    }
  }
}

const Clip* Animations::FindClip(std::string_view name) const {
  const auto found = clips.find(name);
  return found == clips.end() ? nullptr : &found->second;
}

// A controller's source takes precedence over a clip of the same name. If reading fails, nothing
// is stored.
const AnimatorController& Animations::Controller(std::string_view name) {
  if (const auto known = controllers.find(name); known != controllers.end()) return known->second;

  AnimatorController controller;
  if (const auto source = sources.find(name); source != sources.end()) {
    Read(*source->second, controller, 0);
    if (!controller.start) source->second->Fail("expected an entry \"start\"");
  } else if (const Clip* clip = FindClip(name)) {
    controller.start = &(controller.states[std::string(name)] = {std::string(name), clip});
  } else {
    throw std::runtime_error("there is no animation \"" + std::string(name) + "\"");
  }
  // The move matters: start and the transitions point at nodes of the states map, which keep their
  // addresses when the map is moved. A copy would leave them pointing into the local controller.
  return controllers[std::string(name)] = std::move(controller);
}

std::vector<std::string> Animations::ControllerNames() const {
  std::vector<std::string> names;
  for (const auto& [name, source] : sources) names.push_back(name);
  return names;
}

void Animations::Read(const Data& data, AnimatorController& controller, int depth) {
  data.AllowOnly({"like", "sprite", "start", "states", "transitions"});
  if (const Data* like = data.Find("like")) {
    constexpr int deepest = 8;
    // The depth limit also stops controllers that are like each other in a circle. Counting starts
    // at 0, so nine links are followed and a tenth fails.
    if (!sources.contains(like->Text()) || depth > deepest)
      like->Fail("expected the name of another controller");
    Read(*sources.at(like->Text()), controller, depth + 1);
  }
  if (const Sprite* sprite = SpriteOf(data)) controller.sprite = sprite;
  for (const Data& state : data.EntriesOf("states")) {
    state.AllowOnly({"clip", "sprite", "pace", "paceScale"});
    const Clip* clip = FindClip(state.TextOr("clip", ""));
    if (!clip && state.Find("clip")) state.Fail("there is no clip \"" + state["clip"].Text() + "\"");
    // Assigning to an inherited state replaces all its fields but keeps its address, so inherited
    // transitions lead to the new version. Fields left out fall back to defaults, not to the
    // inherited values.
    controller.states[state.Key()] = {state.Key(), clip, SpriteOf(state), state.TextOr("pace", ""),
                                      state.NumberOr("paceScale", 1)};
  }
  // Names are looked up at once, so start and the transitions must be read after the states.
  if (const Data* start = data.Find("start")) controller.start = StateNamed(*start, controller);
  for (const Data& transition : data.ItemsOf("transitions")) {
    // Inherited transitions stand earlier in the list, and the animator takes the first that fits,
    // so they win over those added here.
    controller.transitions.push_back(ReadTransition(transition, controller));
  }
}

const Sprite* Animations::SpriteOf(const Data& data) {
  const Data* name = data.Find("sprite");
  return name ? &art.Get(*name) : nullptr;
}

}  // namespace morvane
