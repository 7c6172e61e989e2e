#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/audio/audio_source.h"
#include "support.h"

namespace morvane {
namespace {

/// SDL's sound device that plays to nobody, and keeps the volumes that it is given as a real one does.
struct DeviceForNobody {
  DeviceForNobody() { SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy"); }
};

struct SoundDevice : testing::Test, DeviceForNobody, Driver {
  SoundDevice() : Driver({.audible = true}, {{"Empty", [](Scene&) {}}}) {}

  AudioSource& Source(const std::string& clip) { return CurrentScene().Create(clip).Add<AudioSource>(clip); }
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
  EXPECT_EQ(Mix_VolumeMusic(-1), 65);
  EXPECT_EQ(std::pair(Mix_Volume(0, -1), Mix_Volume(1, -1)), std::pair(33, 17));

  game.mixer.Suspend(true);
  EXPECT_EQ(std::pair(Mix_PausedMusic(), Mix_Paused(-1)), std::pair(1, 2));
  game.mixer.Suspend(false);
  EXPECT_EQ(std::pair(Mix_PausedMusic(), Mix_Paused(-1)), std::pair(0, 0));

  // A sound that stops leaves its channel to the next one.
  wind.Stop();
  EXPECT_EQ(std::pair(Mix_PlayingMusic(), Mix_Playing(-1)), std::pair(1, 1));
  game.mixer.SetVolume(AudioGroup::Effects, 0);
  Source("AmbienceRocks").Play();
  Frame();
  EXPECT_EQ(std::pair(Mix_Volume(0, -1), Mix_Volume(1, -1)), std::pair(128, 64));
  music.Stop();
  EXPECT_EQ(Mix_PlayingMusic(), 0);
}

}  // namespace
}  // namespace morvane
