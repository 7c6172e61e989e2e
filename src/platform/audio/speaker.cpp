#include "platform/audio/speaker.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace morvane {
namespace {

constexpr float fadeSeconds = 0.005f;

int ToVolume(float gain) { return static_cast<int>(std::ceil(std::min(gain, 1.0f) * MIX_MAX_VOLUME)); }

float* Samples(void* bytes) { return static_cast<float*>(bytes); }
int SampleCount(int bytes) { return bytes / static_cast<int>(sizeof(float)); }

[[noreturn]] void ThrowUnreadable(const AudioClip& clip) {
  throw std::runtime_error(clip.file.string() + ": the sound cannot be read");
}

}  // namespace

struct Speaker::Stream {
  const void* voice;
  std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music;
};

Speaker::Fade::Fade(int rate) : step(1 / (fadeSeconds * static_cast<float>(rate))) {}

void Speaker::Fade::Apply(float* samples, int count) {
  float now = gain;
  const float goal = target;
  if (now == goal && goal == 1) return;
  for (int i = 0; i + 1 < count; i += 2) {
    now = goal > now ? std::min(now + step, goal) : std::max(now - step, goal);
    samples[i] *= now;
    samples[i + 1] *= now;
  }
  gain = now;
}

std::unique_ptr<Speaker> Speaker::Open(Cache& cache) {
  constexpr int rate = 44100;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
  if (Mix_OpenAudioDevice(rate, AUDIO_F32SYS, 2, 1024, nullptr, 0) == 0)
    return std::make_unique<Speaker>(cache, rate);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return nullptr;
}

Speaker::Speaker(Cache& cache, int rate) : cache(cache), rate(rate), mix(rate) {
  Mix_Init(MIX_INIT_OGG);
  // SDL picks its sample converters on their first use, and two threads that both come first can find none:
  // the sounds decoded aside would race the music's loader for them. So they are picked here, once.
  SDL_AudioCVT converter;
  SDL_BuildAudioCVT(&converter, AUDIO_S16SYS, 2, rate, AUDIO_F32SYS, 2, rate);
  Mix_RegisterEffect(
      MIX_CHANNEL_POST,
      [](int, void* bytes, int size, void* self) {
        static_cast<Speaker*>(self)->Polish(Samples(bytes), SampleCount(size));
      },
      nullptr, this);
}

Speaker::~Speaker() {
  Mix_UnregisterAllEffects(MIX_CHANNEL_POST);
  stream.reset();
  for (const auto& [clip, chunk] : decoded) chunk.wait();
  decoded.clear();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Speaker::Prepare(const AudioClip& clip) {
  if (clip.stream) return;
  if (!decoded.contains(&clip)) {
    decoded[&clip] = std::async(std::launch::async, [&clip] {
      return std::shared_ptr<Mix_Chunk>(Mix_LoadWAV(clip.file.c_str()), Mix_FreeChunk);
    });
    const auto bytes = static_cast<std::int64_t>(clip.length.count() * rate * 2 * sizeof(float));
    cache.Add(&clip, bytes, [this, &clip] { decoded.erase(&clip); });
  }
  cache.Hold(&clip);
}

void Speaker::Start(const void* voice, const AudioClip& clip, Seconds position, float gain) {
  Stop(voice);
  if (clip.stream) {
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music(Mix_LoadMUS(clip.file.c_str()), Mix_FreeMusic);
    if (!music) ThrowUnreadable(clip);
    Dip();
    stream = std::make_unique<Stream>(Stream{voice, std::move(music)});
    Mix_VolumeMusic(ToVolume(gain));
    const int fadeMilliseconds = position > 0s ? 150 : 0;
    Mix_FadeInMusicPos(stream->music.get(), clip.loop ? -1 : 1, fadeMilliseconds, position.count());
    if (!hushed) mix.target = 1;
    return;
  }

  Prepare(clip);
  Mix_Chunk* chunk = decoded.at(&clip).get().get();
  if (!chunk) ThrowUnreadable(clip);
  int channel = 0;
  while (channel < std::ssize(channels) && Mix_Playing(channel)) ++channel;
  if (channel == std::ssize(channels)) channels.resize(Mix_AllocateChannels(channel + 16));
  while (channelFades.size() < channels.size()) channelFades.emplace_back(rate);
  channels[channel] = voice;
  Fade& fade = channelFades[channel];
  fade.gain = 0;
  fade.target = 1;
  // SDL forgets a channel's effects when its sound ends.
  Mix_RegisterEffect(
      channel,
      [](int, void* bytes, int size, void* fade) {
        static_cast<Fade*>(fade)->Apply(Samples(bytes), SampleCount(size));
      },
      nullptr, &fade);
  Mix_Volume(channel, ToVolume(gain));
  Mix_PlayChannel(channel, chunk, clip.loop ? -1 : 0);
}

void Speaker::SetGain(const void* voice, float gain) {
  if (stream && stream->voice == voice) Mix_VolumeMusic(ToVolume(gain));
  const auto channel = std::ranges::find(channels, voice);
  if (channel != channels.end()) Mix_Volume(static_cast<int>(channel - channels.begin()), ToVolume(gain));
}

void Speaker::Stop(const void* voice) {
  if (stream && stream->voice == voice) {
    Dip();
    stream.reset();
    // Out until the next frame, so that a music that follows at once comes in under the same dip.
    hushed = true;
  }
  const auto channel = std::ranges::find(channels, voice);
  if (channel == channels.end()) return;
  const auto index = static_cast<int>(channel - channels.begin());
  *channel = nullptr;
  channelFades[index].target = 0;
  // Under a silent mix, a sound can simply be cut.
  if (mix.IsClosed()) Mix_HaltChannel(index);
}

// There is one stream on the device, so the whole mix dips to let one go or another in.
void Speaker::Dip() {
  mix.target = 0;
  const Uint64 patience = SDL_GetTicks64() + 200;
  while (!mix.IsClosed() && SDL_GetTicks64() < patience) SDL_Delay(1);
}

void Speaker::FadeOut() {
  hushed = true;
  Dip();
}

void Speaker::Frame() {
  for (int channel = 0; channel < std::ssize(channels); ++channel) {
    if (!channels[channel] && channelFades[channel].IsClosed() && Mix_Playing(channel))
      Mix_HaltChannel(channel);
  }
  if (hushed) mix.target = 1;
  hushed = false;
}

void Speaker::Suspend(bool suspended) {
  suspended ? Mix_Pause(-1) : Mix_Resume(-1);
  suspended ? Mix_PauseMusic() : Mix_ResumeMusic();
}

// Muffles the mix, then ducks it just enough that a pile of sounds never clips. The ceiling stays 1.5 dB
// under full scale, since a speaker's converter draws the wave between the samples, and that can rise higher.
void Speaker::Polish(float* samples, int count) {
  constexpr float ceiling = 0.84f, recovery = 0.00005f;
  const float openness = std::pow(0.12f, muffle.load());
  for (int i = 0; i < count; ++i) {
    float& sample = lowPassed[i % 2];
    sample += (samples[i] - sample) * openness;
    limiter = std::min(limiter + (1 - limiter) * recovery, ceiling / std::max(std::abs(sample), ceiling));
    samples[i] = sample * limiter;
  }
  mix.Apply(samples, count);
}

}  // namespace morvane
