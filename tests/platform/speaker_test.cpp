#include <SDL.h>
#include <SDL_mixer.h>

#include <condition_variable>
#include <functional>
#include <mutex>

#include "platform/audio/audio_source.h"
#include "support.h"

namespace morvane {
namespace {

/// SDL's sound device that plays to nobody, and keeps the volumes that it is given as a real one does.
struct DeviceForNobody {
  DeviceForNobody() { SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy"); }
};

struct SoundDevice : testing::Test, DeviceForNobody, Driver {
  // The second scene frees what the one before had decoded, as the memory policy may do in a first frame.
  SoundDevice()
      : Driver({.audible = true},
               {{"Empty", [](Scene&) {}}, {"Tidy", [](Scene& scene) { scene.game.cache.Collect(); }}}) {}

  AudioSource& Source(const std::string& clip) { return CurrentScene().Create(clip).Add<AudioSource>(clip); }

  /// Lets the device play on for a while, as the frames go by.
  void PlayFor(Seconds time) {
    for (Seconds played{}; played < time; played += 5ms) {
      SDL_Delay(5);
      Frame();
    }
  }
};

TEST_F(SoundDevice, TakesEachGroupsVolumeAndHoldsEverythingWhileHidden) {
  AudioSource &music = Source("MusicGraves"), &wind = Source("AmbienceGraves"),
              &moans = Source("AmbienceMoans");
  music.Play();
  wind.Play();
  moans.Play();
  game.mixer.SetVolume(AudioGroup::Music, -6);
  game.mixer.SetVolume(AudioGroup::Effects, -12);
  moans.volume = 0.5f;
  Frame();
  int channels = 0;
  Mix_QuerySpec(nullptr, nullptr, &channels);
  EXPECT_EQ(channels, 2) << "in stereo";
  // The device counts volume in 128ths.
  EXPECT_NEAR(Mix_VolumeMusic(-1), 64, 1);
  EXPECT_NEAR(Mix_Volume(0, -1), 32, 1);
  EXPECT_NEAR(Mix_Volume(1, -1), 16, 1);

  game.mixer.Suspend(true);
  EXPECT_EQ(std::pair(Mix_PausedMusic(), Mix_Paused(-1)), std::pair(1, 2));
  game.mixer.Suspend(false);
  EXPECT_EQ(std::pair(Mix_PausedMusic(), Mix_Paused(-1)), std::pair(0, 0));

  // A sound that stops leaves its channel to the next one, once it has faded out.
  PlayFor(50ms);
  wind.Stop();
  PlayFor(100ms);
  EXPECT_EQ(std::pair(Mix_PlayingMusic(), Mix_Playing(-1)), std::pair(1, 1));
  game.mixer.SetVolume(AudioGroup::Effects, 0);
  Source("AmbienceRocks").Play();
  Frame();
  EXPECT_NEAR(Mix_Volume(0, -1), 128, 1);
  EXPECT_NEAR(Mix_Volume(1, -1), 64, 1);
  music.Stop();
  PlayFor(100ms);
  EXPECT_EQ(Mix_PlayingMusic(), 0);
}

/// What the device plays, as it plays it.
class Recording {
 public:
  Recording() {
    Mix_SetPostMix(
        [](void* self, Uint8* bytes, int size) {
          static_cast<Recording*>(self)->Add(reinterpret_cast<float*>(bytes), size / sizeof(float));
        },
        this);
  }
  ~Recording() { Mix_SetPostMix(nullptr, nullptr); }

  /// Waits for the next buffer that the device plays, and gives the number of samples so far.
  std::size_t Next() {
    std::unique_lock hold(lock);
    const std::size_t before = samples.size();
    more.wait_for(hold, 500ms, [&] { return samples.size() > before; });
    return samples.size();
  }

  /// Plays a sound until half a second of it is on record, and gives where it begins there.
  std::size_t PlayHalfASecond(Driver& driver, AudioSource& sound) {
    sound.Play();
    for (std::size_t start = SIZE_MAX;; driver.Frame()) {
      const std::size_t end = Next();
      if (start == SIZE_MAX) start = FirstSound(end);
      if (start < SIZE_MAX && end >= start + 44100) return start;
    }
  }

  std::vector<float> From(std::size_t start) {
    const std::scoped_lock hold(lock);
    return {samples.begin() + static_cast<std::ptrdiff_t>(start), samples.end()};
  }

 private:
  void Add(const float* buffer, std::size_t count) {
    {
      const std::scoped_lock hold(lock);
      samples.insert(samples.end(), buffer, buffer + count);
    }
    more.notify_all();
  }

  std::size_t FirstSound(std::size_t end) {
    const std::scoped_lock hold(lock);
    const auto found = std::find_if(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(end),
                                    [](float sample) { return std::abs(sample) > 1e-4f; });
    return found == samples.begin() + static_cast<std::ptrdiff_t>(end) ? SIZE_MAX : found - samples.begin();
  }

  std::mutex lock;
  std::condition_variable more;
  std::vector<float> samples;
};

// The channels are interleaved, so a step is between a sample and the one two places on.
float LargestStep(const std::vector<float>& samples) {
  float largest = 0;
  for (std::size_t i = 2; i < samples.size(); ++i)
    largest = std::max(largest, std::abs(samples[i] - samples[i - 2]));
  return largest;
}

float Peak(const std::vector<float>& samples, std::size_t from, std::size_t to = SIZE_MAX) {
  float peak = 0;
  for (std::size_t i = from; i < std::min(to, samples.size()); ++i)
    peak = std::max(peak, std::abs(samples[i]));
  return peak;
}

/// The samples of a clip, as the device takes them.
std::vector<float> Decoded(const AudioClip& clip) {
  const std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk(Mix_LoadWAV(clip.file.c_str()),
                                                                   Mix_FreeChunk);
  const auto* samples = reinterpret_cast<const float*>(chunk->abuf);
  return {samples, samples + chunk->alen / sizeof(float)};
}

constexpr std::size_t second = 2 * 44100;

TEST_F(SoundDevice, BringsASoundInAtTheLevelThatItWasMadeAt) {
  for (const char* clip : {"MusicRocks", "AmbienceLaboratory"}) {
    SCOPED_TRACE(clip);
    Recording recording;
    AudioSource& sound = Source(clip);
    const std::size_t start = recording.PlayHalfASecond(*this, sound);
    const std::vector<float> played = recording.From(0), made = Decoded(sound.Clip());
    const auto comingIn = played.begin() + static_cast<std::ptrdiff_t>(start + second / 50);
    EXPECT_LE(LargestStep({played.begin(), comingIn}), LargestStep({comingIn, played.end()})) << "it clicks";
    // The recording holds more than the clip's first 0.4 seconds, and less than its first half second.
    EXPECT_GE(Peak(played, 0), 0.97f * Peak(made, 0, 2 * second / 5));
    EXPECT_LE(Peak(played, 0), 1.01f * Peak(made, 0, second / 2));
    game.LoadScene(0);
    PlayFor(10ms);
  }
}

TEST_F(SoundDevice, LetsASoundGoWithoutAClick) {
  struct Case {
    const char* what;
    const char* clip;
    std::function<void(SoundDevice&, AudioSource&)> letGo;
    bool endsInSilence = true;
  };
  const std::vector<Case> cases{
      {"a stopped music", "MusicRocks", [](SoundDevice&, AudioSource& music) { music.Stop(); }},
      {"a paused music", "MusicRocks", [](SoundDevice&, AudioSource& music) { music.Pause(); }},
      {"a music that the next one replaces", "MusicRocks",
       [](SoundDevice& device, AudioSource&) { device.Source("MusicRocks").Play(); }, false},
      {"a stopped loop", "AmbienceLaboratory", [](SoundDevice&, AudioSource& loop) { loop.Stop(); }},
      {"everything, at a scene change that frees the sounds", "AmbienceLaboratory",
       [](SoundDevice& device, AudioSource&) { device.game.LoadScene(1); }},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.what);
    Recording recording;
    AudioSource& sound = Source(row.clip);
    recording.PlayHalfASecond(*this, sound);
    const float own = LargestStep(recording.From(0));

    // Cut off after a loud sample, the sound would step further than it ever does itself.
    std::size_t loud = 0;
    for (int tries = 0; tries < 100 && loud == 0; ++tries) {
      const std::size_t end = recording.Next();
      if (std::abs(recording.From(end - 2)[0]) > 1.5f * own) loud = end - 2;
    }
    ASSERT_GT(loud, 0u) << "the sound is never loud";
    row.letGo(*this, sound);
    // The frames may come further apart than the device's buffers.
    recording.Next();
    recording.Next();
    while (recording.Next() < loud + second / 5) Frame();

    const std::vector<float> after = recording.From(loud);
    EXPECT_LE(LargestStep(after), own);
    if (row.endsInSilence) {
      EXPECT_LT(Peak(after, after.size() - second / 100), 1e-4f) << "it ends";
    }
    game.LoadScene(0);
    PlayFor(10ms);  // the frame after the loading picture loads
  }
}

}  // namespace
}  // namespace morvane
