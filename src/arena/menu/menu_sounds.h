#pragma once

#include "platform/audio/audio_source.h"

namespace morvane {

/// The music and the ambience of an arena scene, and the moods that the mix passes through.
struct MenuSounds {
  static constexpr MixerSnapshot menuConfig{}, gameConfig{.musicDecibels = -2};
  static constexpr MixerSnapshot optionsConfig{.musicDecibels = -2, .muffle = 0.6f};

  explicit MenuSounds(Scene& scene);

  void SwitchTo(const MixerSnapshot& mood) { mixer.TransitionTo(mood, 0.1s); }
  void PlayClick1() { click1.Play(); }
  void StopMusicMenu();
  void PlayAmbientsGame(bool dominationMode);
  void PauseAmbientsGame();

  Mixer& mixer;
  AudioSource& click1;
  AudioSource& lightningSound;
  AudioSource& musicMenu1;
  AudioSource& gameMusic;
  /// The still night, and the wind.
  AudioSource &ambientMenu1, &ambientMenu2;
  /// The place's own sounds, and distant zombies.
  AudioSource &ambientGame1, &ambientGame3;
};

}  // namespace morvane
