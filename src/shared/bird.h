#pragma once

#include "shared/wandering_creature.h"

namespace morvane {

/// A creature that bursts into feathers when a zombie catches it.
class Bird : public WanderingCreature {
 public:
  Bird(Object& object, const Build& build, Color plumage)
      : WanderingCreature(object, build), plumage(plumage) {}

  /// Takes it out of sight and touch. Each kind of bird adds the end of its timers, and what comes after.
  virtual void SeagullDie();

 protected:
  void OnZombieTouch(Object& zombie) override;

 private:
  Color plumage;
};

class FeathersControl : public Component {
 public:
  explicit FeathersControl(Object& object) : Component(object) { object.DestroyAfter(2.8s); }
};

}  // namespace morvane
