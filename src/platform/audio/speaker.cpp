#include "platform/audio/speaker.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace morvane {
namespace {

int ToVolume(float gain) { return static_cast<int>(std::ceil(std::min(gain, 1.0f) * MIX_MAX_VOLUME)); }

[[noreturn]] void ThrowUnreadable(const AudioClip& clip) {
  throw std::runtime_error(clip.file.string() + ": the sound cannot be read");
}

}  // namespace

struct Speaker::Stream {
  const void* voice;
  std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music;
};

std::unique_ptr<Speaker> Speaker::Open(Cache& cache) {
  constexpr int rate = 44100;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
  if (Mix_OpenAudioDevice(rate, AUDIO_F32SYS, 2, 1024, nullptr, 0) == 0)
    return std::make_unique<Speaker>(cache, rate);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return nullptr;
}

Speaker::Speaker(Cache& cache, int rate) : cache(cache), rate(rate) {
  Mix_Init(MIX_INIT_OGG);
  // SDL picks its sample converters on their first use, and two threads that both come first can find none:
  // the sounds decoded aside would race the music's loader for them. So they are picked here, once.
  SDL_AudioCVT converter;
  SDL_BuildAudioCVT(&converter, AUDIO_S16SYS, 2, rate, AUDIO_F32SYS, 2, rate);
  Mix_SetPostMix(
      [](void* self, Uint8* bytes, int size) {
        static_cast<Speaker*>(self)->Polish(reinterpret_cast<float*>(bytes),
                                            size / static_cast<int>(sizeof(float)));
      },
      this);
}

Speaker::~Speaker() {
  Mix_SetPostMix(nullptr, nullptr);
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
    stream = std::make_unique<Stream>(Stream{voice, {Mix_LoadMUS(clip.file.c_str()), Mix_FreeMusic}});
    if (!stream->music) ThrowUnreadable(clip);
    Mix_VolumeMusic(ToVolume(gain));
    const int fadeMilliseconds = position > 0s ? 150 : 0;
    Mix_FadeInMusicPos(stream->music.get(), clip.loop ? -1 : 1, fadeMilliseconds, position.count());
    return;
  }

  Prepare(clip);
  Mix_Chunk* chunk = decoded.at(&clip).get().get();
  if (!chunk) ThrowUnreadable(clip);
  int channel = 0;
  while (channel < std::ssize(channels) && Mix_Playing(channel)) ++channel;
  if (channel == std::ssize(channels)) channels.resize(Mix_AllocateChannels(channel + 16));
  channels[channel] = voice;
  Mix_Volume(channel, ToVolume(gain));
  Mix_PlayChannel(channel, chunk, clip.loop ? -1 : 0);
}

void Speaker::SetGain(const void* voice, float gain) {
  if (stream && stream->voice == voice) Mix_VolumeMusic(ToVolume(gain));
  const auto channel = std::ranges::find(channels, voice);
  if (channel != channels.end()) Mix_Volume(static_cast<int>(channel - channels.begin()), ToVolume(gain));
}

void Speaker::Stop(const void* voice) {
  if (stream && stream->voice == voice) stream.reset();
  const auto channel = std::ranges::find(channels, voice);
  if (channel == channels.end()) return;
  Mix_HaltChannel(static_cast<int>(channel - channels.begin()));
  *channel = nullptr;
}

void Speaker::Suspend(bool suspended) {
  suspended ? Mix_Pause(-1) : Mix_Resume(-1);
  suspended ? Mix_PauseMusic() : Mix_ResumeMusic();
}

// Muffles the mix, then ducks it just enough that a pile of sounds never clips.
void Speaker::Polish(float* samples, int count) {
  constexpr float ceiling = 0.89f, recovery = 0.00005f;
  const float openness = std::pow(0.12f, muffle.load());
  for (int i = 0; i < count; ++i) {
    float& sample = lowPassed[i % 2];
    sample += (samples[i] - sample) * openness;
    limiter = std::min(limiter + (1 - limiter) * recovery, ceiling / std::max(std::abs(sample), ceiling));
    samples[i] = sample * limiter;
  }
}

}  // namespace morvane
