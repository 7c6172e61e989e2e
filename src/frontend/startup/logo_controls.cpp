/*
 * Turns named events from logo animation clips into sounds and, for one logo, a timed reveal of
 * further pictures. Each handler compares the event name with those it knows and ignores the rest.
 */
#include "frontend/startup/logo_controls.h"

namespace morvane {

LumoraImageControl::LumoraImageControl(Object& object, AudioSource& dead, Animator& headAnimator,
                                       Object& loading)
    : Component(object), dead(dead), headAnimator(headAnimator), loading(loading) {
  // The head stays hidden, with its animator off, until ActiveHead turns both on together.
  headAnimator.enabled = false;
  Hide(headAnimator.object);
  Hide(loading);
}

void LumoraImageControl::OnAnimationEvent(std::string_view name) {
  if (name == "Dead") Dead();
  if (name == "ActiveHead") ActiveHead();
}

void LumoraImageControl::ActiveHead() {
  Show(headAnimator.object);
  headAnimator.enabled = true;
  CallAfter(1s, &LumoraImageControl::ActiveLoadImage);
}

void SqueezeControl::OnAnimationEvent(std::string_view name) {
  if (name == "Squeeze1") Squeeze1();
  if (name == "Squeeze2") Squeeze2();
}

void StartMenuControl::OnAnimationEvent(std::string_view name) {
  if (name == "PlayGlitch") PlayGlitch();
}

}  // namespace morvane
