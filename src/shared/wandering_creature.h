#pragma once

#include <string_view>

#include "platform/drawing/sprite_renderer.h"
#include "platform/physics/collider.h"
#include "shared/tags.h"
#include "shared/wander.h"

namespace morvane {

/// What all creatures share: a Mover pushes them, they face the way they go, sort by their height and turn
/// away from obstacles. The object's position is the creature's feet.
class WanderingCreature : public Component {
 public:
  struct Build {
    /// Of the animator.
    std::string_view controller;
    Tag tag = Tag::Untagged;
    bool drawnFacingLeft = false;
    float mass = 1, drag = 3;
    float shadowScale = 1;
    /// The trigger that zombies touch.
    Shape reach = Shape::Box({2.4f, 2.4f}, {0, 1.2f});
    /// Of the solid circle that walls and obstacles stop.
    float radius = 1;
  };
  WanderingCreature(Object& object, const Build& build);

  /// Moves it to a random spot of the band in which critters appear.
  void GenerateRandomPosition() { PlaceWithin({{-144, -140}, {280, -110}}); }
  void PlaceWithin(const Rect& area);
  /// Heads along a random row of the wander table.
  virtual void GenerateRandomMoveDirection();
  virtual void UpdateFacing();
  virtual void PositionToInt();

  void OnFrame() override;
  void OnCollisionStay(Object& other) override;
  void OnTriggerBegin(Object& other) override;

  RigidBody& body;
  Mover& mover;
  /// Each on a child of its own, so that it can be moved apart from the creature.
  SpriteRenderer& shadow;
  SpriteRenderer& sprite;
  Animator& animator;
  bool facingRight = false;
  int sortingOrderAsigned = 0;

 protected:
  virtual void OnZombieTouch(Object& /*zombie*/) {}
  /// In every step that it presses against an obstacle.
  virtual void OnObstacle() { GenerateRandomMoveDirection(); }

  void SetColliders(bool on);
  void SetShown(bool shown) { sprite.enabled = shadow.enabled = shown; }
  /// Stops it dead, until its mover is enabled again.
  void Halt();
  /// The shadow goes just under the body.
  void SetOrder(int order);

  Collider& reach;
  Collider& circle;
  Poll facingPoll{0.1s}, orderPoll{0.2s};

 private:
  bool drawnFacingLeft;
};

}  // namespace morvane
