/*
 * Reads keyframed clips and works out how a part is moved, turned, scaled and faded at a given
 * time. A Clip holds parts, each with tracks that write one field of a Motion through a member
 * pointer. Pose::Of starts from the resting motion, samples the current clip over it, and mixes in
 * the previous clip while its weight lasts.
 */
#include "platform/animation/clip.h"

#include <array>

namespace morvane {
namespace {

// This table serves both reading and blending, so a new Motion field needs an entry here to be
// animated and to fade between clips.
constexpr std::array<std::pair<std::string_view, float Motion::*>, 7> properties{{
    {"x", &Motion::x},
    {"y", &Motion::y},
    {"rotation", &Motion::rotation},
    {"scale", &Motion::scale},
    {"scaleX", &Motion::scaleX},
    {"scaleY", &Motion::scaleY},
    {"alpha", &Motion::alpha},
}};

}  // namespace

Affine Motion::About(Vec2 pivot) const {
  // The product works from right to left: the pivot goes to the origin, then come scale and turn,
  // so the pivot itself ends up displaced by exactly x and y.
  return Affine::Move(pivot + Vec2{x, y}) * Affine::Turn(rotation) *
         Affine::Scale(Vec2{scaleX, scaleY} * scale) * Affine::Move(-pivot);
}

Clip::Clip(const Data& data) : length(data["length"].Number()), loop(data.BoolOr("loop", false)) {
  if (length <= 0) data["length"].Fail("expected a length above zero");
  const std::string easing = data.TextOr("ease", "smooth");
  if (easing == "linear") {
    ease = Ease::Linear;
  } else if (easing == "step") {
    ease = Ease::Step;
  } else if (easing != "smooth") {
    data["ease"].Fail("expected smooth, linear or step");
  }
  for (const Data& event : data.ItemsOf("events")) {
    // Times past the end are pulled back to the length, where the animator still fires them as the
    // clip ends.
    events.push_back({std::min(event.Items(2)[0].Number(), length), event.Items(2)[1].Text()});
  }
  for (const Data& entry : data.Entries()) {
    // Every table is taken as a part, which leaves out plain settings such as length and ease.
    if (!entry.IsTable()) continue;
    Part& part = parts.emplace_back(Part{entry.Key(), {}});
    for (const Data& track : entry.Entries()) part.tracks.push_back(ReadTrack(track));
  }
}

Clip::Track Clip::ReadTrack(const Data& data) const {
  const auto* property =
      std::ranges::find(properties, data.Key(), [](const auto& entry) { return entry.first; });
  if (property == properties.end()) data.Fail("expected x, y, rotation, scale, scaleX, scaleY or alpha");
  const auto values = data.IsList() ? data.Items() : std::span(&data, 1);
  if (values.empty()) data.Fail("expected at least one keyframe");

  Track track{property->second, {}};
  // Plain numbers are spread evenly: five values in a clip of length 1 stand 0.25 apart. A lone
  // value sits at time 0, and the max avoids a division by zero. A pair brings its own time.
  const float spacing = length / static_cast<float>(std::max<std::size_t>(values.size() - 1, 1));
  for (const Data& value : values) {
    const Vec2 key = value.IsList() ? value.Point()
                                    : Vec2{spacing * static_cast<float>(track.keys.size()), value.Number()};
    // Equal times are allowed and make a sudden jump.
    if (!track.keys.empty() && key.x < track.keys.back().time)
      value.Fail("expected keyframes in order of time");
    track.keys.push_back({key.x, key.y});
  }
  return track;
}

float Clip::ValueAt(const std::vector<Keyframe>& keys, float time) const {
  const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
  if (next == keys.begin()) return next->value;
  const auto last = next - 1;
  if (next == keys.end() || ease == Ease::Step) return last->value;
  // The key at next is strictly later than time and the one at last is not, so span is above zero
  // even among keys of equal time.
  const float span = next->time - last->time, t = (time - last->time) / span;
  if (ease == Ease::Linear) return Lerp(last->value, next->value, t);

  // A monotone curve: it flows through a key on the way, and comes to rest where the motion turns.
  const auto slopeAt = [&](auto key) {
    if (key == keys.begin() || key + 1 == keys.end()) return 0.0f;
    const float in = (key[0].value - key[-1].value) / std::max(key[0].time - key[-1].time, 1e-6f);
    const float out = (key[1].value - key[0].value) / std::max(key[1].time - key[0].time, 1e-6f);
    // The harmonic mean stays near the gentler side: slopes 1 and 3 give 1.5. Slopes of opposite
    // sign, or a flat side, give 0, which prevents overshoot.
    return in * out > 0 ? 2 * in * out / (in + out) : 0.0f;
  };
  return Lerp(last->value, next->value, t * t * (3 - 2 * t)) +
         span * t * (1 - t) * (slopeAt(last) * (1 - t) - slopeAt(next) * t);
}

void Clip::Sample(std::string_view part, float time, Motion& motion) const {
  const auto found = std::ranges::find(parts, part, &Part::name);
  if (found == parts.end()) return;
  // Properties without a track keep the value the caller put in, so resting values show through.
  for (const Track& track : found->tracks) motion.*track.property = ValueAt(track.keys, time);
}

Motion Pose::Of(std::string_view part, float restingAlpha) const {
  Motion motion{.alpha = restingAlpha};
  Motion before = motion;
  if (clip) clip->Sample(part, time, motion);
  if (previousWeight <= 0) return motion;

  if (previous) previous->Sample(part, previousTime, before);
  for (const auto& [name, property] : properties) {
    // At weight 1 the previous motion shows alone. At 0.25, a new alpha of 1 over a previous 0
    // gives 0.75. Without a previous clip the blend starts from rest.
    motion.*property = Lerp(motion.*property, before.*property, previousWeight);
  }
  return motion;
}

}  // namespace morvane
