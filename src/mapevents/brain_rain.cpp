/*
 * Scatters brains over the ground when a storm begins, one to a grid cell, and lets each brain's
 * animation decide when it can be touched and when it kills. After creation, the events of its own
 * clip drive each brain.
 */
#include "mapevents/brain_rain.h"

#include "arena/short_lived.h"
#include "mapevents/ground_area.h"
#include "platform/game.h"
#include "shared/depth.h"
#include "shared/effects.h"

namespace morvane {

void BrainRain::OnStep() {
  if (spManager.stormIsActive && !storming) DropBrains();
  // Remembers the last step's state, so brains fall once as a storm starts and not again until it
  // has ended and another begins.
  storming = spManager.stormIsActive;
}

void BrainRain::DropBrains() {
  for (int column = 0; column < columns; ++column) {
    for (int row = 0; row < rows; ++row) {
      const Vec2 cell{static_cast<float>(column), static_cast<float>(row)};
      // Keeps each brain a tenth of a cell off the cell's edges. In column 2, row 1, offsets of
      // 0.5 give (2.5 / 8, 1.5 / 3) = (0.3125, 0.5).
      const Vec2 within{game.random.Range(0.1f, 0.9f), game.random.Range(0.1f, 0.9f)};
      scene.Create("ExplodingBrain", ground.At((cell + within) / Vec2{columns, rows})).Add<BrainFuse>();
    }
  }
}

BrainFuse::BrainFuse(Object& object)
    : Component(object),
      touch(object.Add<Collider>(kinds::touchable, GroundArea({3.5f, 3}))),
      blast(object.AddChild("Blast").Add<Collider>(kinds::touchable, GroundArea({8, 5}))) {
  blast.object.tag = Tag::Explossion;
  touch.SetEnabled(false);
  blast.SetEnabled(false);
  AddAnimatedSprite(object, "brain", DepthOrder(object.Position().y));
  object.Add<AudioSource>("JellyBurst").range = 70;
  object.Add<BrainControlSP>(touch);
}

void BrainFuse::OnAnimationEvent(std::string_view name) {
  // Each event sets both colliders, so a name other than these two turns both off.
  touch.SetEnabled(name == "Land");
  blast.SetEnabled(name == "Blast");
  if (name == "Blast") object.Get<AudioSource>().Play();
}

}  // namespace morvane
