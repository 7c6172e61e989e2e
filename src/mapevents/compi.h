#pragma once

#include "shared/wandering_creature.h"
#include "shared/zombie/zombie.h"

namespace morvane {

using CompiController = Mover;
/// Every zombie can tell the Compi its colour, its facing and whether it is the player's.
using ZombieCompiControl = Zombie;

/// The body of the Compi, an imp that wanders until a zombie touches it and then never leaves its side.
class CompiMainAISP : public WanderingCreature {
 public:
  explicit CompiMainAISP(Object& object);

  void GenerateRandomPosition() { PlaceWithin({{-144, -214}, {286, -84}}); }
  void ChangeColorRed() { sprite.color = colors::red; }
  void ChangeColorCyan() { sprite.color = colors::cyan; }
  void ChangeColorGreen() { sprite.color = colors::green; }
  void UpdateFacing() override;
  void PositionToInt() override;
  /// From now on nothing pushes it and nothing stops it.
  void StopWandering();

  void OnStart() override { GenerateRandomPosition(); }
};

/// Sets the Compi off, gives it to the first zombie that touches it, and keeps it beside that one.
class CompiAIManager : public Component {
 public:
  explicit CompiAIManager(Object& object) : Component(object), compiMain(object.Get<CompiMainAISP>()) {}

  void UpdateCompi();

  void OnStart() override { compiMain.GenerateRandomMoveDirection(); }
  void OnStep() override;
  void OnTriggerBegin(Object& other) override;

  Handle<Object> zombieTaked;
  bool taken = false, playerTaken = false;

 private:
  CompiMainAISP& compiMain;
};

/// The Compi's own depth rule.
struct CompiOrderSP {
  static int PositionToInt(float compiPositionY);
};

}  // namespace morvane
