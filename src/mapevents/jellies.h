#pragma once

#include "arena/sp_manager.h"
#include "mapevents/faller.h"
#include "shared/map/map.h"

namespace morvane {

/// A jelly, which bursts when a zombie takes it and then waits in the sky for the next drop.
class JellyControl : public Component {
 public:
  explicit JellyControl(Object& object);

  /// Lays it on its spot, ready to be taken.
  void Land();
  bool IsInTheAir() const { return !jellyAnimator.enabled; }

  void OnTriggerBegin(Object& other) override;

  Faller& faller;

 private:
  void ActiveDestroy();
  void ResetPosition();

  Animator& jellyAnimator;
  Collider& jellyCollider;
  AudioSource& jellySound;
  bool destroyOnlyOneTime = false;
};

/// The drop of six jellies.
class JellyEvent : public Component {
 public:
  JellyEvent(Object& object, SPManager& spManager, const Map& map);

  /// A drop without the sounds.
  void StartJellyEvent();

  void OnStep() override;

 private:
  struct Jelly {
    JellyControl& control;
    bool end = false;
  };

  void MoveJelly();
  void TestJellyMove();
  void ReadyJellyAgain();
  void StopCandyAmbient() { candyAmbientSound.Stop(); }

  SPManager& spManager;
  AudioSource &eventSound, &candyAmbientSound;
  DropLayouts jellyEnds;
  std::vector<Jelly> jellies;
  bool jellyMove = false, jellyOnlyOneTime = false;
};

}  // namespace morvane
