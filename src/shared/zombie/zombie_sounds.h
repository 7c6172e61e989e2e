#pragma once

#include "platform/audio/audio_source.h"
#include "platform/core/scene.h"

namespace morvane {

/// The sounds of the player's zombie in every mode. Their sources are scene objects.
class ZombieSounds : public Component {
 public:
  using Component::Component;

  /// Creates the scene objects that this class plays.
  static void AddSources(Scene& scene);

  void ZombieSqueeze() { zombieSqueeze.Play(); }
  void ChangeColor();
  void TurboSound();
  void DissableTurboSound();
  void Dead() { deadSound.Play(); }
  void Frost(bool frozen) { (frozen ? iceCubeSound : iceBreak).Play(); }

 protected:
  AudioSource& Source(std::string_view name) const { return scene.Get<AudioSource>(name); }

 private:
  AudioSource& zombieSqueeze = Source("KidSqueeze");
  AudioSource& changeColor = Source("ChangeColorSound");
  AudioSource& colorBarrelsSound = Source("ColorBarrelsSound");
  AudioSource& turboSound1 = Source("TurboSound1");
  AudioSource& turboSound2 = Source("TurboSound2");
  AudioSource& deadSound = Source("DeadSound");
  AudioSource& iceCubeSound = Source("IceCubeSound");
  AudioSource& iceBreak = Source("IceBreak");
};

}  // namespace morvane
