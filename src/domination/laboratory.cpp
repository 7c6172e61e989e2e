/*
 * Opens a random laser and the portal on the step that finds the storm active. Each component then
 * sets its own latch, which a timed call lowers 14 or 10 seconds later. The storm flag stays up
 * for many steps but falls well before that, so one cycle opens each of them once.
 */
#include "domination/laboratory.h"

#include <utility>

namespace morvane {

LaserControl::LaserControl(Object& object, const Laser& red, const Laser& blue, AudioSource& laserSound)
    : Component(object),
      spManager(scene.Get<SPManager>("SPManagerDomination")),
      red(red),
      blue(blue),
      laserSound(laserSound) {
  // Both lasers start closed, with their colliders off.
  DissableLaser();
}

void LaserControl::OnStep() {
  if (spManager.stormIsActive && !std::exchange(eventLaserOnlyOneTime, true)) ActiveRandomLaser();
}

void LaserControl::ActiveRandomLaser() {
  for (const Laser& laser : {red, blue}) {
    for (Animator* animator : laser.animators) animator->SetTrigger("StartLaser");
  }
  game.random.Range(0, 2) == 0 ? ActiveRedLaser() : ActiveBlueLaser();
}

// The red floor kills only once its warning has played out, so that nobody dies where it lit up without a
// moment to step off.
void LaserControl::ActiveRedLaser() {
  // Opened at 0, the red kills from 2.5 seconds until it closes at 14, so for 11.5 seconds.
  constexpr Seconds warning = 2.5s;
  Open(red, "RedLaser");
  CallAfter(warning, &LaserControl::FireRedLaser);
}

void LaserControl::ActiveBlueLaser() {
  Open(blue, "BlueLaser");
  blue.collider.SetEnabled(true);
}

void LaserControl::Open(const Laser& laser, std::string_view state) {
  laserSound.Play();
  laser.area.enabled = true;
  for (Animator* animator : laser.animators) animator->SetBool(state, true);
  CallAfter(14s, &LaserControl::DissableLaser);
}

void LaserControl::DissableLaser() {
  laserSound.Stop();
  eventLaserOnlyOneTime = false;
  // Closes both, as nothing records which one was open. The pairs copy each Laser, but its
  // pointers and references still reach the real animators, area and collider.
  for (const auto& [laser, state] : {std::pair(red, "RedLaser"), std::pair(blue, "BlueLaser")}) {
    laser.area.enabled = false;
    laser.collider.SetEnabled(false);
    for (Animator* animator : laser.animators) animator->SetBool(state, false);
  }
}

PortalLab::PortalLab(Object& object)
    : Component(object),
      spManager(scene.Get<SPManager>("SPManagerDomination")),
      portalAnimator(object.Get<Animator>()),
      portalSound(object.Get<AudioSource>()) {}

void PortalLab::OnStep() {
  if (spManager.stormIsActive && !std::exchange(activePortalOneTime, true)) ActivePortal();
}

void PortalLab::ActivePortal() {
  portalAnimator.SetTrigger("PortalOn");
  portalSound.Play();
  CallAfter(10s, &PortalLab::ReadyPortal);
}

void PortalLab::ReadyPortal() {
  activePortalOneTime = false;
  portalAnimator.Rebind();
}

}  // namespace morvane
