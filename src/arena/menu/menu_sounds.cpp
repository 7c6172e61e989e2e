/*
 * Looks up an arena scene's audio sources and starts or stops them in groups as the menu gives way
 * to the match. MorvaneManager calls StopMusicMenu at Play and PlayAmbientsGame two seconds later,
 * which brings ambientMenu2 back, so that source serves both states.
 */
#include "arena/menu/menu_sounds.h"

#include "platform/game.h"

namespace morvane {

MenuSounds::MenuSounds(Scene& scene)
    : mixer(scene.game.mixer),
      click1(scene.Get<AudioSource>("click1")),
      lightningSound(scene.Get<AudioSource>("LightningSound")),
      musicMenu1(scene.Get<AudioSource>("musicMenu1")),
      gameMusic(scene.Get<AudioSource>("GameMusic")),
      ambientMenu1(scene.Get<AudioSource>("ambientMenu1")),
      ambientMenu2(scene.Get<AudioSource>("ambientMenu2")),
      ambientGame1(scene.Get<AudioSource>("ambientGame1")),
      ambientGame3(scene.Get<AudioSource>("ambientGame3")) {}

void MenuSounds::StopMusicMenu() {
  for (AudioSource* sound : {&musicMenu1, &ambientMenu1, &ambientMenu2}) sound->Stop();
}

void MenuSounds::PlayAmbientsGame(bool dominationMode) {
  musicMenu1.Stop();
  ambientGame1.Play();
  ambientMenu2.Play();
  // Domination mode trades ambientGame3 for gameMusic, which is started only if it is not already
  // playing.
  dominationMode ? ambientGame3.Stop() : ambientGame3.Play();
  if (dominationMode && !gameMusic.IsPlaying()) gameMusic.Play();
}

void MenuSounds::PauseAmbientsGame() {
  ambientGame1.Pause();
  ambientGame3.Pause();
}

}  // namespace morvane
