#pragma once

#include "platform/animation/animator.h"
#include "platform/drawing/renderer.h"

namespace morvane {

/// A line of outlined text in the world, centred over its object. An Animator beside it moves and fades it.
class TextMesh : public Renderer {
 public:
  /// The size is in world units.
  TextMesh(Object& object, float size, int sortingOrder = 0) : Renderer(object, sortingOrder), size(size) {}

  void OnStart() override { animator = object.Find<Animator>(); }
  void Draw(DrawList& list, const View& view) const override;

  std::string text;
  Color color;
  float size;

 private:
  const Animator* animator = nullptr;
};

}  // namespace morvane
