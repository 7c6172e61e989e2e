#pragma once

#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"

namespace morvane {

// Each start-up scene has one of these, which waits and then loads the start menu.

/// The splash.
class LumoraStartManager : public Component {
 public:
  using Component::Component;

  void OnStart() override { StartMorvane(); }

 private:
  void StartMorvane();
  void LoadMorvane();
  void LoadMorvaneMenu(int sceneID);
};

/// The second splash.
class LumoraManager : public Component {
 public:
  using Component::Component;

  void OnStart() override;

 private:
  void LoadMenu();
};

/// The title intro.
class StartMenuManager : public Component {
 public:
  struct Links {
    Animator &startMenuImagesAnimator, &tapHandAnimator, &fogAnimator;
    AudioSource &menuMusic1, &menuMusic2, &menuSound1, &menuSound2, &lightningSound;
  };

  StartMenuManager(Object& object, const Links& links) : Component(object), links(links) {}

  void OnStart() override;

 private:
  void LoadMorvaneMenuSinglePlayer();
  void LoadMorvane();

  Links links;
};

}  // namespace morvane
