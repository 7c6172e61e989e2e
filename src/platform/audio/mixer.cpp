/*
 * Loads the clips and mixes their volumes. Each frame moves the mood towards its target before the
 * sources advance, so that their gains use the new values. Clips sit in a map whose nodes stay
 * put, since sources and the speaker keep their addresses.
 */
#include "platform/audio/mixer.h"

#include "platform/audio/audio_source.h"
#include "platform/audio/speaker.h"
#include "platform/core/data_file.h"

namespace morvane {

Mixer::Mixer(const std::filesystem::path& folder, Cache& cache, bool audible)
    : speaker(audible ? Speaker::Open(cache) : nullptr) {
  for (const Data& index : Data::LoadAll(folder)) {
    for (const Data& clip : index.Entries()) {
      clips[clip.Key()] = {clip.Key(),
                           folder / (clip.Key() + ".ogg"),
                           Seconds(clip["seconds"].Double()),
                           clip["group"].Text() == "music" ? AudioGroup::Music : AudioGroup::Effects,
                           clip["loop"].Bool(),
                           clip["stream"].Bool()};
    }
  }
}

// Needs the complete Speaker, which the header only declares.
Mixer::~Mixer() = default;

const AudioClip& Mixer::Clip(std::string_view name) const {
  const auto found = clips.find(name);
  if (found == clips.end()) throw std::runtime_error("there is no sound \"" + std::string(name) + "\"");
  return found->second;
}

// Clamp would let a NaN through, so it becomes 0.
void Mixer::SetVolume(AudioGroup group, float decibels) {
  (group == AudioGroup::Music ? musicVolume : effectsVolume) =
      std::isnan(decibels) ? 0 : std::clamp(decibels, silence, 0.0f);
}

float Mixer::Gain(AudioGroup group) const {
  const float mood = group == AudioGroup::Music ? current.musicDecibels : current.effectsDecibels;
  // The mute test reads the player's volume alone. Above it decibels add: -14 with a mood of -6
  // gives 10^-1, or 0.1.
  return Volume(group) <= silence ? 0 : std::pow(10.0f, (Volume(group) + mood) / 20);
}

void Mixer::TransitionTo(const MixerSnapshot& snapshot, Seconds over) {
  target = snapshot;
  transitionLeft = over;
}

void Mixer::Suspend(bool suspended) {
  if (speaker) speaker->Suspend(suspended);
}

void Mixer::FadeOut() {
  if (speaker) speaker->FadeOut();
}

void Mixer::Frame() {
  // Shares of what is left make a straight line: with four frames to go they are 1/4, 1/3, 1/2 and
  // 1. Once the time is spent, the share stays 1.
  const auto share = static_cast<float>(framePeriod / std::max(transitionLeft, framePeriod));
  transitionLeft -= framePeriod;
  current = {Lerp(current.musicDecibels, target.musicDecibels, share),
             Lerp(current.effectsDecibels, target.effectsDecibels, share),
             Lerp(current.muffle, target.muffle, share)};
  if (speaker) {
    speaker->SetMuffle(current.muffle);
    speaker->Frame();
  }
  // Backwards, since a source that ends leaves the list.
  for (auto i = playing.size(); i-- > 0;) playing[i]->Advance();
}

}  // namespace morvane
