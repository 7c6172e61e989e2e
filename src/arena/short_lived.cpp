/*
 * Times the life of a brain: it bursts at a zombie's touch or after 5.65 seconds, and goes at 6
 * seconds either way.
 */
#include "arena/short_lived.h"

namespace morvane {

void BrainControlSP::OnStart() {
  CallAfter(5.65s, &BrainControlSP::ActiveEffect);
  CallAfter(6s, &BrainControlSP::EndEffect);
}

void BrainControlSP::OnTriggerBegin(Object& other) {
  if (other.tag == Tag::Zombie) {
    // Off first, so that later zombies don't restart the burst.
    brainCollider.SetEnabled(false);
    ActiveEffect();
  }
  if (other.tag == Tag::FrontTerrain) object.MoveBy({5, -10});
  if (other.tag == Tag::BehindTerrain) object.MoveBy({-5, 10});
}

void BrainControlSP::ActiveEffect() { object.Get<Animator>().SetTrigger("Explode"); }

}  // namespace morvane
