/*
 * Moves the start-up scenes along on timers: each OnStart leads to a delayed call, and the last
 * call in each chain loads a scene. Two of the drivers wait once, while the title intro waits
 * twice and starts its sounds and animations in between.
 */
#include "frontend/startup/start_drivers.h"

#include "frontend/scene_index.h"
#include "platform/game.h"

namespace morvane {

void LumoraStartManager::StartMorvane() { CallAfter(4.5s, &LumoraStartManager::LoadMorvane); }

void LumoraStartManager::LoadMorvane() { LoadMorvaneMenu(sceneIndex::startMenu); }

void LumoraStartManager::LoadMorvaneMenu(int sceneID) { game.LoadScene(sceneID); }

void LumoraManager::OnStart() { CallAfter(6s, &LumoraManager::LoadMenu); }

void LumoraManager::LoadMenu() { game.LoadScene(startMenuName); }

void StartMenuManager::OnStart() {
  links.menuMusic1.Play();
  links.menuMusic2.Play();
  CallAfter(3s, &StartMenuManager::LoadMorvaneMenuSinglePlayer);
}

void StartMenuManager::LoadMorvaneMenuSinglePlayer() {
  // Counted from here, so the scene loads 3 + 3 = 6 seconds after OnStart.
  CallAfter(3s, &StartMenuManager::LoadMorvane);
  for (AudioSource* sound : {&links.menuSound1, &links.menuSound2, &links.lightningSound}) sound->Play();
  for (Animator* animator : {&links.startMenuImagesAnimator, &links.tapHandAnimator, &links.fogAnimator}) {
    animator->SetTrigger("MenuIsActive");
  }
}

void StartMenuManager::LoadMorvane() { game.LoadScene(startMenuName); }

}  // namespace morvane
