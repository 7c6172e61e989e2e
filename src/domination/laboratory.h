#pragma once

#include <array>

#include "arena/sp_manager.h"
#include "platform/animation/animator.h"
#include "platform/drawing/sprite_renderer.h"
#include "platform/physics/collider.h"

namespace morvane {

/// Opens one of the two lasers at the end of each cycle: the blue gives the turbo, and the red kills.
class LaserControl : public Component {
 public:
  struct Laser {
    /// The gun's, and the lit floor's.
    std::array<Animator*, 2> animators;
    SpriteRenderer& area;
    Collider& collider;
  };
  LaserControl(Object& object, const Laser& red, const Laser& blue, AudioSource& laserSound);

  void ActiveRandomLaser();
  void ActiveRedLaser();
  void ActiveBlueLaser();
  void DissableLaser();

  void OnStep() override;

 private:
  void Open(const Laser& laser, std::string_view state);
  void FireRedLaser() { red.collider.SetEnabled(true); }

  const SPManager& spManager;
  Laser red, blue;
  AudioSource& laserSound;
  bool eventLaserOnlyOneTime = false;
};

/// Opens the portal, for show, at the end of each cycle.
class PortalLab : public Component {
 public:
  explicit PortalLab(Object& object);

  void ActivePortal();
  void ReadyPortal();

  void OnStep() override;

 private:
  const SPManager& spManager;
  Animator& portalAnimator;
  AudioSource& portalSound;
  bool activePortalOneTime = false;
};

}  // namespace morvane
