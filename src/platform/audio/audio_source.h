#pragma once

#include "platform/audio/mixer.h"
#include "platform/core/component.h"

namespace morvane {

/// Plays one clip, in real time whatever the game speed. It falls silent when its object goes.
class AudioSource : public Component {
 public:
  AudioSource(Object& object, std::string_view clipName);
  ~AudioSource() override;

  /// From the beginning, or from where it was paused. A streamed clip stops the one before it.
  void Play();
  void Pause();
  void Stop();
  bool IsPlaying() const { return playing; }
  const AudioClip& Clip() const { return *clip; }
  void SetClip(std::string_view name);

  float volume = 1;
  /// If set, the sound fades with its object's distance from the camera, to nothing at this range.
  float range = 0;

 private:
  friend class Mixer;
  void Advance();
  void Halt(bool letRingOut);
  float Gain() const;

  Mixer& mixer;
  const AudioClip* clip = nullptr;
  Seconds position{};
  bool playing = false;
};

}  // namespace morvane
