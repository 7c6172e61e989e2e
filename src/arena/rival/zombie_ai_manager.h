#pragma once

#include "platform/physics/collider.h"
#include "shared/zombie/zombie.h"

namespace morvane {

/// A rival's brain, on a child of its object. It wanders, and chases or flees the player once it has noticed
/// them. Rivals never notice each other.
class ZombieAIManager : public Component {
 public:
  explicit ZombieAIManager(Object& object) : ZombieAIManager(object, 60s, 10s) {}

  void GenerateRandomMoveDirection();
  void GenerateAILevel();
  void ActivateColliders() { SetColliders(true); }
  void DissableColliders() { SetColliders(false); }

  void OnStart() override;
  void OnFrame() override;
  void OnTriggerBegin(Object& other) override;
  void OnTriggerStay(Object& other) override;
  void OnTriggerEnd(Object& other) override;
  void OnCollisionBegin(Object& other) override;
  void OnCollisionStay(Object& other) override;

  /// The player is outside the sensing area.
  bool playerFar = true;
  bool playerDead = false;
  /// The player has been noticed, and has not left since.
  bool nearPlayer = false;
  bool seek = false, scape = false;

 protected:
  /// How long it leaves the player alone, in their first game and in later ones.
  ZombieAIManager(Object& object, Seconds firstPeace, Seconds peace);
  /// Sets `seek` and `scape` for the marked player.
  virtual void Decide() { TestColor(); }

  Zombie& zombieMain;
  const Zombie& zombieMainPlayer;

 private:
  void Hunt();
  void TestColor();
  void GotoSeek();
  void GotoScape();
  /// Duller rivals pass this test less often.
  bool IsAlert();
  void SetColliders(bool on);
  void EatReady() { eatReady = true; }
  void StopInWall() { inWall = false; }
  void AIWallUpdateReady() { aIWallWait = false; }

  Collider& zombieCollider;
  Collider& zombieCollider2;
  Poll brainTick{0.25s};
  int levelAI2 = 1;
  bool markedPlayer = false;
  Vec2 markedDirPlayer;
  Color markedColor = colors::clear;
  bool eatReady = false, inWall = false, aIWallWait = false;
};

}  // namespace morvane
