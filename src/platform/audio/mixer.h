#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/cache.h"
#include "platform/core/seconds.h"

namespace morvane {

class AudioSource;
class Speaker;

enum class AudioGroup { Music, Effects };

struct AudioClip {
  std::string name;
  std::filesystem::path file;
  Seconds length;
  AudioGroup group;
  /// Only one streamed clip plays at a time.
  bool loop, stream;
};

/// A mood of the mix, on top of the player's volumes.
struct MixerSnapshot {
  float musicDecibels = 0, effectsDecibels = 0;
  /// From 0, clear, to 1, as through a wall.
  float muffle = 0;
};

/// Knows the clips and the volumes. Without a sound device, sources play and end all the same, in silence.
class Mixer {
 public:
  /// At this volume and below, a group is silent.
  static constexpr float silence = -40;

  Mixer(const std::filesystem::path& folder, Cache& cache, bool audible);
  ~Mixer();

  const AudioClip& Clip(std::string_view name) const;
  /// In decibels: 0 is full volume.
  void SetVolume(AudioGroup group, float decibels);
  float Volume(AudioGroup group) const { return group == AudioGroup::Music ? musicVolume : effectsVolume; }
  void TransitionTo(const MixerSnapshot& snapshot, Seconds over);
  /// Holds all sound, while the window is hidden.
  void Suspend(bool suspended);
  /// Fades out everything that plays, before a scene change cuts it.
  void FadeOut();
  const std::vector<AudioSource*>& Playing() const { return playing; }

  void Frame();

 private:
  friend class AudioSource;
  float Gain(AudioGroup group) const;

  std::map<std::string, AudioClip, std::less<>> clips;
  std::unique_ptr<Speaker> speaker;  // null in silence
  std::vector<AudioSource*> playing;
  float musicVolume = 0, effectsVolume = 0;
  MixerSnapshot current, target;
  Seconds transitionLeft{};
};

}  // namespace morvane
