#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/data_file.h"

namespace morvane {

/// How a clip has moved one part of a sprite, in the sprite's own pixels (y down).
struct Motion {
  float x = 0, y = 0, rotation = 0, scale = 1, scaleX = 1, scaleY = 1, alpha = 1;

  Affine About(Vec2 pivot) const;
};

/// Keyframes for the named parts of a sprite.
class Clip {
 public:
  explicit Clip(const Data& data);

  struct Event {
    float time;
    std::string name;
  };

  /// Overwrites what the clip animates of that part.
  void Sample(std::string_view part, float time, Motion& motion) const;

  float length;
  bool loop;
  std::vector<Event> events;

 private:
  enum class Ease { Smooth, Linear, Step };
  struct Keyframe {
    float time, value;
  };
  struct Track {
    float Motion::*property;
    std::vector<Keyframe> keys;
  };
  struct Part {
    std::string name;
    std::vector<Track> tracks;
  };
  Track ReadTrack(const Data& data) const;
  float ValueAt(const std::vector<Keyframe>& keys, float time) const;

  Ease ease = Ease::Smooth;
  std::vector<Part> parts;
};

/// A moment of a clip, which may still be fading in over a moment of another.
struct Pose {
  const Clip* clip = nullptr;
  float time = 0;
  const Clip* previous = nullptr;
  float previousTime = 0, previousWeight = 0;

  Motion Of(std::string_view part, float restingAlpha = 1) const;
  Motion Root() const { return Of("root"); }
};

}  // namespace morvane
