#pragma once

#include <memory>
#include <vector>

#include "platform/physics/contacts.h"
#include "platform/physics/triggers.h"

class b2World;

namespace morvane {

/// One scene's bodies and colliders. Contacts are reported after the step, so their handlers may create,
/// destroy, move and switch anything.
class Physics {
 public:
  Physics();
  ~Physics();

  void Step();
  void EndContactsOfDestroyed();

 private:
  friend class Collider;
  friend class RigidBody;
  static void ReportSolid(Object& to, ContactPhase phase, Object& other);
  static void ReportToTree(Object& to, ContactPhase phase, Object& other);
  static void ReportTrigger(Object& to, ContactPhase phase, Object& other);

  std::unique_ptr<b2World> world;
  std::vector<RigidBody*> moving;
  Triggers triggers;
  /// How long a solid contact outlasts a parting while Box2D still holds the pair near: a body that slides
  /// along a round one parts from it by a hair for a step now and then. Any other parting ends it at once.
  static constexpr int nearPartingSteps = 1;
  Contacts solidContacts{ReportSolid, nearPartingSteps}, triggerContacts{ReportTrigger};
};

}  // namespace morvane
