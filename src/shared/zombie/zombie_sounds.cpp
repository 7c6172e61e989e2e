/*
 * Plays sounds through sources that are found in the scene by name. The members look them up as
 * they are initialised, so AddSources has to run before an instance is made.
 */
#include "shared/zombie/zombie_sounds.h"

#include "shared/widgets.h"

namespace morvane {

void ZombieSounds::AddSources(Scene& scene) {
  // Each name here has to match one that the class looks up.
  for (const char* name : {"KidSqueeze", "ChangeColorSound", "ColorBarrelsSound", "TurboSound1",
                           "TurboSound2", "DeadSound", "IceCubeSound", "IceBreak"}) {
    AddSound(scene, name);
  }
}

void ZombieSounds::ChangeColor() {
  changeColor.Play();
  colorBarrelsSound.Play();
}

void ZombieSounds::TurboSound() {
  turboSound1.Play();
  turboSound2.Play();
}

void ZombieSounds::DissableTurboSound() {
  turboSound1.Stop();
  turboSound2.Stop();
}

}  // namespace morvane
