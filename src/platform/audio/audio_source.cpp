/*
 * Counts a clip's position in frames, whether or not there is a speaker to sound it. Play puts the
 * source on the mixer's playing list, from where the mixer advances it each frame until Halt takes
 * it off.
 */
#include "platform/audio/audio_source.h"

#include "platform/audio/speaker.h"
#include "platform/drawing/follow_camera.h"
#include "platform/game.h"

namespace morvane {

AudioSource::AudioSource(Object& object, std::string_view clipName) : Component(object), mixer(game.mixer) {
  SetClip(clipName);
}

AudioSource::~AudioSource() { Stop(); }

void AudioSource::SetClip(std::string_view name) {
  // Stop never reads clip, which is still null when the constructor comes here.
  Stop();
  clip = &mixer.Clip(name);
  if (mixer.speaker) mixer.speaker->Prepare(*clip);
}

void AudioSource::Play() {
  if (playing) Stop();
  const auto streaming =
      std::ranges::find_if(mixer.playing, [](const AudioSource* s) { return s->clip->stream; });
  if (clip->stream && streaming != mixer.playing.end()) (*streaming)->Stop();

  playing = true;
  mixer.playing.push_back(this);
  if (mixer.speaker) mixer.speaker->Start(this, *clip, position, Gain());
}

void AudioSource::Pause() { Halt(false); }

void AudioSource::Stop() {
  Halt(false);
  position = 0s;
}

void AudioSource::Halt(bool letRingOut) {
  playing = false;
  std::erase(mixer.playing, this);
  if (mixer.speaker && !letRingOut) mixer.speaker->Stop(this);
}

void AudioSource::Advance() {
  if (mixer.speaker) mixer.speaker->SetGain(this, Gain());
  position += framePeriod;
  if (position < clip->length) return;
  position = 0s;
  if (!clip->loop) Halt(true);  // the device may be a little behind the frames
}

float AudioSource::Gain() const {
  float nearness = 1;
  if (range > 0 && scene.camera) {
    // Full volume holds to a third of the range, then falls evenly: with range 300, 100 away gives
    // 1, 200 gives 0.5 and 300 gives 0.
    nearness =
        std::clamp(1.5f * (1 - (object.Position() - scene.camera->Centre()).Length() / range), 0.0f, 1.0f);
  }
  return volume * nearness * mixer.Gain(clip->group);
}

}  // namespace morvane
