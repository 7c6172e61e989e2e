#pragma once

#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/core/object.h"

namespace morvane {

// These sit beside the animator of a logo, and answer the events of its clip.

class LumoraImageControl : public Component {
 public:
  /// `loading` holds the loading picture and its text.
  LumoraImageControl(Object& object, AudioSource& dead, Animator& headAnimator, Object& loading);

  void OnAnimationEvent(std::string_view name) override;
  void Dead() { dead.Play(); }
  void ActiveHead();

 private:
  void ActiveLoadImage() { Show(loading); }

  AudioSource& dead;
  Animator& headAnimator;
  Object& loading;
};

class SqueezeControl : public Component {
 public:
  SqueezeControl(Object& object, AudioSource& squeeze1, AudioSource& squeeze2)
      : Component(object), squeeze1(squeeze1), squeeze2(squeeze2) {}

  void OnAnimationEvent(std::string_view name) override;
  void Squeeze1() { squeeze1.Play(); }
  void Squeeze2() { squeeze2.Play(); }

 private:
  AudioSource &squeeze1, &squeeze2;
};

class StartMenuControl : public Component {
 public:
  StartMenuControl(Object& object, AudioSource& glitchSound) : Component(object), glitchSound(glitchSound) {}

  void OnAnimationEvent(std::string_view name) override;
  void PlayGlitch() { glitchSound.Play(); }

 private:
  AudioSource& glitchSound;
};

}  // namespace morvane
