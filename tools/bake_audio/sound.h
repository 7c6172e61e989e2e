#pragma once

#include <cstddef>
#include <vector>

namespace morvane {

constexpr int sampleRate = 44100;

// Sound in memory. Full scale is 1, and the channels are interleaved.
struct Sound {
  std::vector<float> samples;
  std::size_t channels = 1;

  std::size_t Frames() const { return samples.size() / channels; }
  double Seconds() const { return static_cast<double>(Frames()) / sampleRate; }
};

std::size_t FramesIn(double seconds);
double FromDecibels(double decibels);
float Peak(const Sound& sound);

void Scale(Sound& sound, double factor);
void MixInto(Sound& mix, const Sound& layer, double atSeconds, double factor);
void Fade(Sound& sound, double inSeconds, double outSeconds);
void TrimStart(Sound& sound);
void TrimEnd(Sound& sound);

// Makes a loop: whatever rings on past its end is laid over its start.
void Wrap(Sound& sound, double seconds);

// Plays a mono sound like a tape whose speed passes through these semitones, evenly spaced.
Sound Glide(const Sound& sound, const std::vector<double>& semitones);

}  // namespace morvane
