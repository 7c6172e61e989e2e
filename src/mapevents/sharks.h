#pragma once

#include "platform/audio/audio_source.h"
#include "shared/wandering_creature.h"

namespace morvane {

using SharkController = Mover;

/// Swims to and fro between the shores of its lagoon. Zombies treat it as they do the dino, but it never
/// dies.
class Shark : public WanderingCreature {
 public:
  explicit Shark(Object& object);

  /// Left or right.
  void GenerateRandomMoveDirection() override;
  void GenerateRandomMoveDirectionVertical();
  void ChangeHorizontalMoveDirection();
  void ReadyChangeDirectionAgain() { changeDirectionOnlyOneTime = false; }
  void SharkAnimAgain() { sharkOnlyOneTime = false; }

  void OnCollisionStay(Object& other) override;

 private:
  void OnObstacle() override;
  void OnZombieTouch(Object& zombie) override;

  AudioSource& biteSound;
  bool changeDirectionOnlyOneTime = false, sharkOnlyOneTime = false;
};

}  // namespace morvane
