#include "shared/bird.h"

#include "shared/effects.h"

namespace morvane {

// Two zombies can arrive in the same step, and a bird dies only once.
void Bird::OnZombieTouch(Object& /*zombie*/) {
  if (sprite.enabled) SeagullDie();
}

void Bird::SeagullDie() {
  SetColliders(false);
  SetShown(false);
  Halt();

  Object& feathers = scene.Create("Feathers", object.Position());
  feathers.Add<FeathersControl>();
  AddAnimatedSprite(feathers, "feathers", sortingOrderAsigned + 2).color = plumage;
  SpawnEffect(scene, "smoke", object.Position(), sortingOrderAsigned + 1).object.scale = {0.7f, 0.7f};
}

}  // namespace morvane
