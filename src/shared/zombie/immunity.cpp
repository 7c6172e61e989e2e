/*
 * Makes a zombie untouchable for a given time, while repeated polls switch it between pale and
 * normal until the timer ends the spell.
 */
#include "shared/zombie/immunity.h"

namespace morvane {

void Immunity::Begin(Seconds time) {
  CallAfter(time, &Immunity::DissableSpawnInmunity);
  inmune = true;
  zombie.figure.SetTouchable(false);
}

void Immunity::DissableSpawnInmunity() {
  inmune = false;
  zombie.figure.SetTouchable(true);
  // The spell can end on a pale blink, so the shadow and the colour are put back here.
  Paint(false);
}

void Immunity::TestInmunityRenderer() {
  if (!inmune || !blink.Due(Now())) return;
  animInmunity = !animInmunity;
  Paint(animInmunity);
}

void Immunity::Paint(bool pale) {
  zombie.figure.currentShadow.enabled = !pale;
  if (!TeamOf(object.layer)) return;
  zombie.figure.zombieAnim.color = zombie.zombieColor.Towards(colors::white, pale ? 0.6f : 0);
}

}  // namespace morvane
