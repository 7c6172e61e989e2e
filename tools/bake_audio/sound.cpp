/*
 * Measures, mixes, trims and bends sounds, mostly in place. The channels of a frame lie side by
 * side, so the code that cuts or places sound works in multiples of `channels`, which keeps the
 * sides from swapping. Glide is the exception: it reads the samples as one channel and returns a
 * new Sound.
 */
#include "sound.h"

#include <algorithm>
#include <cmath>

namespace morvane {
namespace {

auto LouderThan(double level) {
  return [level](float sample) { return std::abs(sample) > level; };
}

// A cubic through the four nearest samples.
float SampleAt(const std::vector<float>& samples, double position) {
  const auto index = static_cast<std::size_t>(position);
  // At index 0, index - 1 wraps to the largest size_t, fails this test and reads as silence.
  const auto at = [&](std::size_t i) { return i < samples.size() ? samples[i] : 0.0f; };
  const float a = at(index - 1), b = at(index), c = at(index + 1), d = at(index + 2);
  const auto t = static_cast<float>(position - static_cast<double>(index));
  return b + 0.5f * t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a)));
}

}  // namespace

std::size_t FramesIn(double seconds) { return static_cast<std::size_t>(std::lround(seconds * sampleRate)); }

double FromDecibels(double decibels) { return std::pow(10.0, decibels / 20); }

float Peak(const Sound& sound) {
  float peak = 0;
  for (float sample : sound.samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

void Scale(Sound& sound, double factor) {
  for (float& sample : sound.samples) sample *= static_cast<float>(factor);
}

void MixInto(Sound& mix, const Sound& layer, double atSeconds, double factor) {
  std::size_t to = FramesIn(atSeconds) * mix.channels;
  mix.samples.resize(std::max(mix.samples.size(), to + layer.samples.size()));
  for (float sample : layer.samples) mix.samples[to++] += sample * static_cast<float>(factor);
}

void Fade(Sound& sound, double inSeconds, double outSeconds) {
  // Squared, since a straight ramp seems to hang on and then drop.
  const auto ramp = [&](std::size_t samples, double seconds) {
    // The time from the edge. With `seconds` at 0 the test below fails, so nothing is divided by
    // zero. Halfway along, the gain is a quarter.
    const double part = static_cast<double>(samples) / sound.channels / sampleRate;
    return part < seconds ? static_cast<float>(part * part / (seconds * seconds)) : 1.0f;
  };
  const std::size_t size = sound.samples.size();
  for (std::size_t i = 0; i < size; ++i)
    sound.samples[i] *= ramp(i, inSeconds) * ramp(size - 1 - i, outSeconds);
}

void TrimStart(Sound& sound) {
  auto& samples = sound.samples;
  const auto silent =
      std::ranges::find_if(samples, LouderThan(Peak(sound) * FromDecibels(-46))) - samples.begin();
  // Steps back to the start of a frame: of 7 silent samples in two channels, 6 go.
  samples.erase(samples.begin(), samples.begin() + silent - silent % static_cast<long>(sound.channels));
}

void TrimEnd(Sound& sound) {
  auto& samples = sound.samples;
  const auto last =
      std::find_if(samples.rbegin(), samples.rend(), LouderThan(Peak(sound) * FromDecibels(-54)));
  samples.resize(static_cast<std::size_t>(samples.rend() - last) / sound.channels * sound.channels);
}

void Wrap(Sound& sound, double seconds) {
  const std::size_t size = FramesIn(seconds) * sound.channels;
  // A tail longer than the loop goes round again: in a loop of 4 samples, number 9 lands on 1.
  // `size` must not be 0.
  for (std::size_t i = size; i < sound.samples.size(); ++i) sound.samples[i % size] += sound.samples[i];
  sound.samples.resize(size);
}

Sound Glide(const Sound& sound, const std::vector<double>& semitones) {
  Sound played;
  const auto size = static_cast<double>(sound.samples.size());
  // Needs at least one value, or the subtraction wraps.
  const std::size_t last = semitones.size() - 1;
  for (double position = 0; position < size;) {
    played.samples.push_back(SampleAt(sound.samples, position));
    const double along = position / size * static_cast<double>(last);
    const auto index = static_cast<std::size_t>(along);
    const double shift =
        std::lerp(semitones[index], semitones[std::min(index + 1, last)], along - std::floor(along));
    // Pitch and length change together: 12 semitones step 2 samples at a time, so half as many
    // come out.
    position += std::exp2(shift / 12);
  }
  return played;
}

}  // namespace morvane
