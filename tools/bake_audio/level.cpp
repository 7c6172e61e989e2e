#include "level.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace morvane {
namespace {

struct Biquad {
  double b0, b1, b2, a1, a2;
  double z1 = 0, z2 = 0;

  double operator()(double in) {
    const double out = b0 * in + z1;
    z1 = b1 * in - a1 * out + z2;
    z2 = b2 * in - a2 * out;
    return out;
  }
};

// The ear's weighting of ITU-R BS.1770, at 44100 Hz.
constexpr Biquad headShelf{1.530841230, -2.650979995, 1.169079080, -1.663655113, 0.712595428};
constexpr Biquad rumbleCut{1, -2, 1, -1.989169674, 0.989199036};

// What the ear hears of each sample of one channel.
std::vector<double> Heard(const Sound& sound, std::size_t channel) {
  Biquad shelf = headShelf, cut = rumbleCut;
  std::vector<double> heard(sound.Frames());
  for (std::size_t frame = 0; frame < heard.size(); ++frame)
    heard[frame] = cut(shelf(sound.samples[frame * sound.channels + channel]));
  return heard;
}

void Limit(Sound& sound, float ceiling) {
  const std::size_t frames = sound.Frames();
  std::vector<float> duck(frames);
  for (std::size_t i = 0; i < sound.samples.size(); ++i) {
    float& depth = duck[i / sound.channels];
    depth = std::max(depth, 1 - ceiling / std::max(ceiling, std::abs(sound.samples[i])));
  }

  // The duck eases in ahead of a peak and out after it. Going round twice carries it over a loop's seam.
  const float attack = std::exp(-1 / (0.002f * sampleRate)), release = std::exp(-1 / (0.015f * sampleRate));
  const auto ease = [&](std::size_t to, std::size_t from, float keep) {
    if (duck[from % frames] > 1e-5f)
      duck[to % frames] = std::max(duck[to % frames], duck[from % frames] * keep);
  };
  for (std::size_t i = 2 * frames; i > 0; --i) ease(i - 1, i, attack);
  for (std::size_t i = 0; i < 2 * frames; ++i) ease(i + 1, i, release);

  for (std::size_t i = 0; i < sound.samples.size(); ++i) sound.samples[i] *= 1 - duck[i / sound.channels];
}

}  // namespace

double Loudness(const Sound& sound, double window) {
  if (Peak(sound) < 1e-6f) throw std::runtime_error("it is silent");

  std::vector<double> power(sound.Frames());
  for (std::size_t channel = 0; channel < sound.channels; ++channel) {
    const std::vector<double> heard = Heard(sound, channel);
    for (std::size_t frame = 0; frame < power.size(); ++frame) power[frame] += heard[frame] * heard[frame];
  }

  const std::size_t span = std::min(FramesIn(window), std::max(power.size(), FramesIn(0.05)));
  double sum = 0, most = 0;
  for (std::size_t frame = 0; frame < power.size(); ++frame) {
    sum += power[frame] - (frame >= span ? power[frame - span] : 0);
    most = std::max(most, sum);
  }
  return -0.691 + 10 * std::log10(most * 2 / static_cast<double>(span * sound.channels));
}

void Centre(Sound& sound) {
  if (sound.channels != 2) return;
  const std::array<std::vector<double>, 2> heard{Heard(sound, 0), Heard(sound, 1)};
  const std::size_t frames = heard[0].size(), hop = FramesIn(0.25);
  const std::size_t span = std::min(FramesIn(3), frames), points = (frames + hop - 1) / hop;

  // How much louder the left is, over the stretch around each point. A loop's stretches go round its seam.
  std::vector<double> lean(points + 1);
  for (std::size_t point = 0; point < points; ++point) {
    std::array<double, 2> power{};
    for (std::size_t i = 0; i < span; ++i) {
      const std::size_t frame = (point * hop + frames + i - span / 2) % frames;
      for (std::size_t channel = 0; channel < 2; ++channel)
        power[channel] += std::pow(heard[channel][frame], 2);
    }
    lean[point] = power[0] > 0 && power[1] > 0 ? std::log(power[0] / power[1]) : 0;
  }
  lean[points] = lean[0];

  // Each side gives up half of the difference, which glides from point to point.
  for (std::size_t frame = 0; frame < frames; ++frame) {
    const std::size_t point = frame / hop, length = std::min(hop, frames - point * hop);
    const double along = static_cast<double>(frame % hop) / static_cast<double>(length);
    const auto gain = static_cast<float>(std::exp(std::lerp(lean[point], lean[point + 1], along) / 4));
    sound.samples[2 * frame] /= gain;
    sound.samples[2 * frame + 1] *= gain;
  }
}

void Level(Sound& sound, double loudness, double window, double ceiling) {
  // Ducking takes away some loudness, which the next round makes up.
  const auto limit = static_cast<float>(FromDecibels(ceiling));
  for (int round = 0; round < 3; ++round) {
    Scale(sound, FromDecibels(loudness - Loudness(sound, window)));
    if (Peak(sound) <= limit) return;
    Limit(sound, limit);
  }
}

}  // namespace morvane
