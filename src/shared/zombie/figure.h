#pragma once

#include "platform/drawing/sprite_renderer.h"
#include "platform/drawing/text_mesh.h"
#include "shared/zombie/form.h"

namespace morvane {

/// A zombie's body as it is seen and touched: sprite, shadow, name, ring and colliders.
class Figure : public Component {
 public:
  Figure(Object& object, bool withRing);

  /// Takes on the form, and keeps facing the same way.
  void Wear(const Form& next);
  const Form& Worn() const { return form; }
  void Face(bool right);
  bool Mirrored() const { return zombieAnim.flipX; }

  /// The dead are unseen, and neither touch nor bump, whatever else is asked meanwhile.
  void SetAlive(bool now);
  /// The body trigger, through which it eats, is eaten and picks things up.
  void SetTouchable(bool now);
  bool IsTouchable() const { return zombieCollider.IsEnabled(); }
  /// Gives it the circle that kicks balls.
  void AddFootballCollider();
  /// Puts a bobbing arrow over the name, so that the player is found in a crowd or behind a giant.
  void MarkAsPlayer();

  /// The parent of all that vanishes at a death.
  Object& look;
  SpriteRenderer& currentShadow;
  SpriteRenderer& zombieAnim;
  Animator& zombieAnimator;
  TextMesh& zombieNameText;
  /// Null unless it is marked out by a ring.
  SpriteRenderer* ring = nullptr;

 private:
  void UpdateColliders();
  void AssignAnimators();
  void AssignSpritePositions();
  void AssignZombieName();

  Collider& zombieCollider;
  Collider& collissionCircle;
  /// The solid circle's area, which is part of the body trigger too.
  Collider& circleTrigger;
  Collider* footballCollider = nullptr;
  Form form;
  bool facingRight = true, alive = true, touchable = true;
};

}  // namespace morvane
