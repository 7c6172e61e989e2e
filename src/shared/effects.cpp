/*
 * Creates short-lived objects whose look is played by a named animation controller. Effects and
 * score labels carry ControlDeadEffectsSP, which destroys them when their animation raises
 * "EndEffect", while the ice cube goes by its own timers.
 */
#include "shared/effects.h"

#include "platform/drawing/text_mesh.h"
#include "shared/depth.h"

namespace morvane {

SpriteRenderer& AddAnimatedSprite(Object& object, std::string_view controller, int sortingOrder) {
  object.Add<Animator>(controller);
  return object.Add<SpriteRenderer>("", sortingOrder);
}

SpriteRenderer& SpawnEffect(Scene& scene, std::string_view controller, Vec2 position, int sortingOrder) {
  Object& effect = scene.Create(std::string(controller), position);
  // The controller's animation has to raise "EndEffect", since no timer is set here to remove the
  // object.
  effect.Add<ControlDeadEffectsSP>();
  return AddAnimatedSprite(effect, controller, sortingOrder);
}

void SpawnScoreLabel(Scene& scene, Vec2 position, int points, Color color) {
  Object& label = scene.Create("ScorePoints", position);
  label.Add<Animator>("scoreLabel");
  label.Add<ControlDeadEffectsSP>();
  auto& text = label.Add<TextMesh>(2.4f, orders::sky);
  text.text = std::to_string(points);
  text.color = color;
}

IceCubeControl::IceCubeControl(Object& object)
    : Component(object), iceCubeSprite(AddAnimatedSprite(object, "iceCube", 0)) {}

void IceCubeControl::OnStart() {
  CallAfter(6s, &IceCubeControl::ActiveBreak);
  // The break is triggered at 6 s, which leaves its animation one second before the object goes.
  object.DestroyAfter(7s);
}

void IceCubeControl::ActiveBreak() { object.Get<Animator>().SetTrigger("Break"); }

}  // namespace morvane
