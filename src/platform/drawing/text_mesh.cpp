/*
 * Draws text at its object's interpolated position, moved and faded by the animator's root motion,
 * unless a rough reach around it misses the view.
 */
#include "platform/drawing/text_mesh.h"

#include "platform/game.h"

namespace morvane {

void TextMesh::Draw(DrawList& list, const View& view) const {
  const Vec2 position = object.DrawnPosition(view.between);
  if (!view.area.Grown(size * static_cast<float>(text.size())).Contains(position)) return;

  const Sprite measures;  // clips move text as they move a sprite
  const Motion root = animator ? animator->CurrentPose().Root() : Motion{};
  const Affine toWorld = Affine::Move(position) * measures.ToUnits() * root.About({});
  const float height = size * measures.unit;
  // The box has no width, so Fonts does not shrink the text to it.
  game.fonts.Draw(list, text, {.size = height, .color = color.Faded(root.alpha)}, {{0, -height}, {0, 0}},
                  view.toScreen * toWorld);
}

}  // namespace morvane
