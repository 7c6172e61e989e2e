#include "mapevents/compi.h"

#include <algorithm>
#include <array>
#include <utility>

#include "shared/depth.h"

namespace morvane {

CompiMainAISP::CompiMainAISP(Object& object)
    : WanderingCreature(object, {.controller = "compi",
                                 .drawnFacingLeft = true,
                                 .shadowScale = 0.7f,
                                 .reach = Shape::Box({3, 3}, {0, 1.5f})}) {
  mover.moveSpeed = 25;
  mover.dampsVertically = false;
  facingPoll = Poll{0.25s};
}

void CompiMainAISP::UpdateFacing() {
  WanderingCreature::UpdateFacing();
  animator.SetFloat("Speed", body.Velocity().Length());
}

// Measured this far above its feet, it sorts just in front of whoever stands beside it.
void CompiMainAISP::PositionToInt() {
  constexpr float compiPosition = 8;
  SetOrder(CompiOrderSP::PositionToInt(sprite.object.Position().y + compiPosition));
}

void CompiMainAISP::StopWandering() {
  SetColliders(false);
  Halt();
  animator.SetTrigger("Taken");
}

void CompiAIManager::OnTriggerBegin(Object& other) {
  if (other.tag != Tag::Zombie || std::exchange(taken, true)) return;
  zombieTaked = other;
  const auto& owner = other.Get<ZombieCompiControl>();
  playerTaken = owner.isPlayer;
  compiMain.sprite.color = owner.zombieColor;
  compiMain.StopWandering();
}

void CompiAIManager::OnStep() {
  if (zombieTaked) UpdateCompi();
}

void CompiAIManager::UpdateCompi() {
  constexpr Vec2 position1{5, 0};
  const auto& owner = zombieTaked->Get<ZombieCompiControl>();
  object.SetPosition(owner.object.Position() + position1);
  // It takes the coming step with its owner, or it would be drawn trembling behind.
  compiMain.body.SetVelocity(owner.body.Velocity());
  compiMain.sprite.color = owner.zombieColor;
  compiMain.facingRight = owner.facingRight;

  // A zombie's position is its middle, and the Compi walks on the ground.
  const Vec2 ground{0, owner.figure.Worn().groundPos.y};
  compiMain.sprite.object.SetLocalPosition(ground);
  compiMain.shadow.object.SetLocalPosition(ground);
}

int CompiOrderSP::PositionToInt(float compiPositionY) {
  constexpr std::array avoided{52, 92, 132, 172, 202};
  const int order = DepthOrder(compiPositionY) + 10;
  return std::ranges::binary_search(avoided, order) ? order - 2 : order;
}

}  // namespace morvane
