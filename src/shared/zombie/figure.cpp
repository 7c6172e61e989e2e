/*
 * Holds a zombie's visible parts and its colliders and fits them to the form it wears. Wear
 * applies a whole form, Face redoes just what depends on the side, and SetAlive and SetTouchable
 * decide which colliders take part. The visible parts hang under `look`, so hiding that one object
 * hides them together.
 */
#include "shared/zombie/figure.h"

#include <utility>

#include "shared/collider_kinds.h"
#include "shared/depth.h"

namespace morvane {

Figure::Figure(Object& object, bool withRing)
    : Component(object),
      look(object.AddChild("Look")),
      currentShadow(look.AddChild("Shadow").Add<SpriteRenderer>("effects/shadow", orders::shadows)),
      zombieAnim(look.AddChild("Body").Add<SpriteRenderer>()),
      zombieAnimator(zombieAnim.object.Add<Animator>(Form{}.controller)),
      zombieNameText(look.AddChild("Name").Add<TextMesh>(1.1f)),
      zombieCollider(object.Add<Collider>(kinds::body, Form{}.box.right)),
      collissionCircle(object.Add<Collider>(kinds::walker, Form{}.circle.right)),
      circleTrigger(object.Add<Collider>(kinds::body, Form{}.circle.right)) {
  if (withRing) {
    ring = &look.AddChild("Ring", form.ringPos.right).Add<SpriteRenderer>("", orders::shadows + 1);
    ring->object.Add<Animator>("ring");
  }
  // The shapes given to the colliders above are starting values; this call fits everything to the
  // form and the current facing.
  Wear(form);
}

void Figure::AddFootballCollider() {
  // The radius of 1 is replaced at once by UpdateColliders.
  footballCollider = &object.Add<Collider>(kinds::kicker, Shape::Circle(1));
  UpdateColliders();
}

void Figure::MarkAsPlayer() {
  // A giant can hide the player altogether, and a race is a crowd of one colour, but neither hides this.
  Object& marker = zombieNameText.object.AddChild("Marker", {0, 2.6f});
  marker.scale = {0.75f, 0.75f};
  marker.Add<Animator>("bob");
  marker.Add<SpriteRenderer>("ui/arrow", orders::sky);
}

void Figure::Wear(const Form& next) {
  form = next;
  // Comes before the positions, because AssignSpritePositions measures the animator's current
  // sprite, which depends on the controller set here.
  AssignAnimators();
  AssignSpritePositions();
  AssignZombieName();
  UpdateColliders();
}

void Figure::Face(bool right) {
  // Stores the new side and stops if nothing changed, sparing the controller and shapes a needless
  // reset.
  if (std::exchange(facingRight, right) == right) return;
  AssignAnimators();
  UpdateColliders();
}

void Figure::AssignAnimators() {
  zombieAnimator.SetController(form.controller);
  zombieAnim.flipX = currentShadow.flipX = facingRight == form.drawnFacingLeft;
}

void Figure::AssignSpritePositions() {
  zombieAnim.object.SetLocalPosition(form.spritePos);
  zombieAnim.object.scale = form.spriteScale;
  // Finds where the sprite's own origin falls in units, to put the shadow there. With spritePos
  // {0, 2}, feet {0, -1.5} and scale {2, 2}, the shadow lands at {0, -1}.
  const Vec2 feet = zombieAnimator.CurrentSprite()->ToUnits()(Vec2{});
  currentShadow.object.SetLocalPosition(form.spritePos + feet * form.spriteScale);
  currentShadow.object.scale = {form.shadowScale, form.shadowScale};
}

void Figure::AssignZombieName() {
  zombieNameText.object.SetLocalPosition(form.namePos);
  // A name 6 up gets size 1.2.
  zombieNameText.size = 1 + form.namePos.y / 30;  // taller forms are mostly seen from further away
}

void Figure::UpdateColliders() {
  zombieCollider.SetShape(form.box.Facing(facingRight));
  collissionCircle.SetShape(form.circle.Facing(facingRight));
  circleTrigger.SetShape(form.circle.Facing(facingRight));
  // Two below its mark the circle lies by the shadow in every form, so that the ball moves when the feet
  // touch it rather than the belly.
  if (footballCollider) footballCollider->SetShape(Shape::Circle(1.4f, form.footballPos + Vec2{0, -2}));
}

void Figure::SetAlive(bool now) {
  alive = now;
  Show(look, alive);
  collissionCircle.SetEnabled(alive);
  if (footballCollider) footballCollider->SetEnabled(alive);
  // Combines the remembered `touchable` with the new `alive`, so a figure made untouchable while
  // dead stays so when it revives.
  SetTouchable(touchable);
}

// Leaves collissionCircle alone: an untouchable figure that is alive keeps its walker circle.
void Figure::SetTouchable(bool now) {
  touchable = now;
  zombieCollider.SetEnabled(alive && touchable);
  circleTrigger.SetEnabled(alive && touchable);
}

}  // namespace morvane
