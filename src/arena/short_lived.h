#pragma once

#include "platform/physics/collider.h"
#include "shared/zombie/zombie.h"

namespace morvane {

/// The puff in which the yeti comes and goes.
class YetiEffect : public Component {
 public:
  using Component::Component;
  void OnStart() override { ActiveEnd(); }
  void ActiveEnd() { CallAfter(0.8s, &YetiEffect::EndEffect); }
  void EndEffect() { object.Destroy(); }
};

/// The cloud round a poisoned zombie.
class PoisonControl : public Component {
 public:
  PoisonControl(Object& object, const Zombie& zombieMain) : Component(object), zombieMain(zombieMain) {}
  void OnStart() override { object.DestroyAfter(9s); }
  void OnStep() override {
    if (zombieMain.death) object.Destroy();
  }

 private:
  const Zombie& zombieMain;
};

/// A brain that bursts when a zombie touches it, or else just before it goes. Its object has an Animator.
class BrainControlSP : public Component {
 public:
  BrainControlSP(Object& object, Collider& brainCollider) : Component(object), brainCollider(brainCollider) {}

  void OnStart() override;
  void OnTriggerBegin(Object& other) override;
  void ActiveEffect();
  void EndEffect() { object.Destroy(); }

 private:
  Collider& brainCollider;
};

}  // namespace morvane
