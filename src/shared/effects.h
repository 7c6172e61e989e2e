#pragma once

#include "platform/drawing/sprite_renderer.h"

namespace morvane {

/// Adds a sprite that is played by the controller of that name.
SpriteRenderer& AddAnimatedSprite(Object& object, std::string_view controller, int sortingOrder);

/// A new object that plays a one-shot controller and then goes.
SpriteRenderer& SpawnEffect(Scene& scene, std::string_view controller, Vec2 position, int sortingOrder);

/// Points that float up from where they were won.
void SpawnScoreLabel(Scene& scene, Vec2 position, int points, Color color);

/// Removes its object when the animation says that it is over.
class ControlDeadEffectsSP : public Component {
 public:
  using Component::Component;
  void EndEffect() { object.Destroy(); }
  void OnAnimationEvent(std::string_view name) override {
    if (name == "EndEffect") EndEffect();
  }
};

class ControlFootStepsSP : public Component {
 public:
  using Component::Component;
  void OnStart() override { object.DestroyAfter(4s); }
};

/// The block that a frozen zombie stands in. It keeps its own time.
class IceCubeControl : public Component {
 public:
  explicit IceCubeControl(Object& object);
  void OnStart() override;

  SpriteRenderer& iceCubeSprite;

 private:
  void ActiveBreak();
};

}  // namespace morvane
