/*
 * Offers one call per sound, on top of the sounds every zombie has. The audio sources are bound by
 * name as the object is constructed, and the calls merely start or stop them. Laughs go through
 * two private steps, one that limits the levels and one that picks the clip.
 */
#pragma once

#include <array>

#include "arena/form_names.h"
#include "shared/zombie/zombie_sounds.h"

namespace morvane {

/// The sounds of the player's zombie in an arena.
class ZombieSoundManager : public ZombieSounds {
 public:
  // Levels above lastLaughingLevel evolve without a laugh. It is not clamped, so it must not
  // exceed topLevel, the size of the table of laughs.
  explicit ZombieSoundManager(Object& object, int lastLaughingLevel = topLevel);

  /// Creates the scene objects that this class plays.
  static void AddSources(Scene& scene);

  void Squeeze() { squeeze.Play(); }
  void YetiLaugh() { yetiLaugh.Play(); }
  void PlayMusicRespawning() { musicRespawning.Play(); }
  void StopMusicRespawning() { musicRespawning.Stop(); }
  void Touch() { touch.Play(); }
  void Lightning() { lightningAudio.Play(); }
  void NuclearSmoke();
  void Ball() { kickBall.Play(); }
  void PlayDart();
  void StopPoisonBubbles() { poisonBubbles.Stop(); }

  // These two skip the level limit in PlayEvolvedLaugh, which would silence level 1.
  void SpookidLaugh() { PlayLaugh(1, false); }
  void BoogirlLaugh() { PlayLaugh(1, true); }
  void Laugh(int level) { PlayEvolvedLaugh(level, false); }
  void LaughGirl(int level) { PlayEvolvedLaugh(level, true); }

  void OnTriggerBegin(Object& other) override;
  void OnTriggerEnd(Object& other) override;

 private:
  void PlayLaugh(int level, bool girl);
  void PlayEvolvedLaugh(int level, bool girl);

  int lastLaughingLevel;
  // References cannot be rebound, so every source below has to outlive this object.
  AudioSource& squeeze = Source("SqueezeSound1");
  AudioSource& yetiLaugh = Source("YetiLaugh");
  AudioSource& lightningAudio = Source("LightningSound");
  AudioSource& nuclearSmoke = Source("NuclearStormSound");
  AudioSource& dartSound = Source("DartSound");
  AudioSource& poisonBubbles = Source("PoisonBubbles");
  AudioSource& touch = Source("TouchMenu");
  AudioSource& kickBall = Source("KickBall");
  AudioSource& bubbles = Source("Bubbles");
  AudioSource& bubblesBarrels = Source("BubblesBarrels");
  AudioSource& musicRespawning = Source("MusicRespawning");
};

}  // namespace morvane
