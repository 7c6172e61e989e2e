/*
 * Gathers a picture into one array of vertices, divided into pieces that share an order, texture
 * and clip. Triangles and quads are mapped to the screen, dropped if their bounds miss the clip,
 * and announced to Extend before their vertices are pushed. Sprites become quads part by part,
 * through AddPart. SortByOrder rearranges the pieces alone, since each knows where its vertices
 * start.
 */
#include "platform/drawing/draw_list.h"

namespace morvane {
namespace {

std::array<std::uint8_t, 4> Bytes(Color color) {
  const auto byte = [](float value) {
    // Adding 0.5 rounds to the nearest value, so 0.5 becomes 128. The clamp keeps the cast within
    // a byte.
    return static_cast<std::uint8_t>(std::clamp(value * 255 + 0.5f, 0.0f, 255.0f));
  };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

struct Placed {
  Affine transform;
  float alpha;
};

// Climbs from the part to its topmost ancestor, so the chain of parents must end. The part's own
// motion applies first, then its parent's; alphas multiply, so 0.5 under 0.5 gives 0.25.
Placed Place(const Sprite& sprite, const Sprite::Part& part, const Pose& pose) {
  if (!pose.clip && pose.previousWeight <= 0 && part.parent < 0) return {{}, part.alpha};
  const Motion motion = pose.Of(part.name, part.alpha);
  const Placed parent = part.parent < 0 ? Placed{{}, 1} : Place(sprite, sprite.parts[part.parent], pose);
  return {parent.transform * motion.About(part.pivot), parent.alpha * motion.alpha};
}

}  // namespace

void DrawList::Restart(Vec2 screenSize) {
  size = screenSize;
  background = colors::ink;
  order = 0;
  clip = {{}, size};
  vertices.clear();
  pieces.clear();
}

void DrawList::SortByOrder() { std::ranges::stable_sort(pieces, {}, &Piece::order); }

// Must run before the new vertices are pushed, because it takes the current end of the array as
// their start.
void DrawList::Extend(Texture* texture, std::size_t count) {
  Piece* last = pieces.empty() ? nullptr : &pieces.back();
  // The run must also end where the array ends: after a sort, the last piece need not hold the
  // newest vertices.
  if (last && last->texture == texture && last->order == order && last->clip == clip &&
      last->first + last->count == vertices.size()) {
    last->count += count;
  } else {
    pieces.push_back({order, texture, clip, vertices.size(), count});
  }
}

void DrawList::AddTriangles(std::span<const ColoredPoint> corners, const Affine& toScreen) {
  // One or two corners left over at the end are ignored.
  for (; corners.size() >= 3; corners = corners.subspan(3)) {
    const std::array at{toScreen(corners[0].position), toScreen(corners[1].position),
                        toScreen(corners[2].position)};
    if (!Rect{at[0], at[0]}.Including(at[1]).Including(at[2]).Overlaps(clip)) continue;
    Extend(nullptr, 3);
    for (int i = 0; i < 3; ++i) vertices.push_back({at[i], Bytes(corners[i].color), {}});
  }
}

void DrawList::AddQuad(Texture* texture, const Rect& uv, const Rect& box, const Affine& toScreen,
                       Color color) {
  if (color.a < 0.004f || !toScreen(box).Overlaps(clip)) return;
  // Two triangles that share the diagonal from {0, 0} to {1, 1}. The same fractions pick the
  // position and the uv, which keeps them matched.
  constexpr std::array<Vec2, 6> corners{{{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}}};
  const auto bytes = Bytes(color);
  Extend(texture, corners.size());
  for (const Vec2 corner : corners) vertices.push_back({toScreen(box.At(corner)), bytes, uv.At(corner)});
}

void DrawList::AddPart(const Sprite::Part& part, const Rect& cut, const Rect& box, const Affine& toScreen,
                       Color color) {
  Page& page = *part.page;
  // Texels are counted on the largest level. Dividing by its size gives fractions that fit the
  // smaller levels too.
  const Vec2 pageSize{static_cast<float>(page[0].width), static_cast<float>(page[0].height)};
  const auto uvAt = [&](Vec2 point) {
    return part.texels.At((point - part.box.min) / part.box.Size()) / pageSize;
  };
  const float pixelsPerTexel = toScreen.Magnification() * part.box.Size().x / part.texels.Size().x;
  // A part 200 texels wide drawn 100 pixels wide gives 0.5 and uses level 1; at 50 pixels it gives
  // 0.25 and uses level 2. The limits lie slightly above a half and a quarter, so a smaller level
  // may be enlarged a little.
  const int level = pixelsPerTexel < 0.29f ? 2 : pixelsPerTexel < 0.58f ? 1 : 0;
  AddQuad(&page[level], {uvAt(cut.min), uvAt(cut.max)}, box, toScreen, color);
}

void DrawList::AddSprite(const Sprite& sprite, const Affine& toScreen, Color tint, const Pose& pose) {
  for (const Sprite::Part& part : sprite.parts) {
    const auto [transform, alpha] = Place(sprite, part, pose);
    // An untinted part keeps its own colours but still fades with the tint's alpha.
    const Color color = part.tinted ? tint : colors::white.Faded(tint.a);
    AddPart(part, part.box, part.box, toScreen * transform, color.Faded(alpha));
  }
}

void DrawList::AddSliced(const Sprite& sprite, const Rect& box, const Affine& toScreen, Color tint) {
  // Limited to half the box so that opposite borders cannot cross: a slice of 20 in a box 30 wide
  // becomes 15.
  const float border = std::min({sprite.slice, box.Size().x / 2, box.Size().y / 2});
  const auto lines = [](const Rect& outer, float by) {
    // Four points whose x and y give the grid lines: a frame of 0..100 with a slice of 20 gives 0,
    // 20, 80 and 100.
    return std::array{outer.min, outer.Grown(-by).min, outer.Grown(-by).max, outer.max};
  };
  const auto from = lines(sprite.frame, sprite.slice), to = lines(box, border);
  for (const Sprite::Part& part : sprite.parts) {
    for (int cell = 0; cell < 9; ++cell) {
      const int column = cell % 3, row = cell / 3;
      const Rect source{{from[column].x, from[row].y}, {from[column + 1].x, from[row + 1].y}};
      const Rect target{{to[column].x, to[row].y}, {to[column + 1].x, to[row + 1].y}};
      // Pulling the cell's corners into the part's box leaves their overlap, which has no width or
      // height when they lie apart.
      const Rect cut{part.box.Nearest(source.min), part.box.Nearest(source.max)};
      if (cut.Size().x <= 0 || cut.Size().y <= 0) continue;
      // Carries a point to the same fraction of the target cell. A source cell without size was
      // skipped above, so the division has a nonzero divisor.
      const auto stretched = [&](Vec2 point) { return target.At((point - source.min) / source.Size()); };
      AddPart(part, cut, {stretched(cut.min), stretched(cut.max)}, toScreen,
              part.tinted ? tint : colors::white.Faded(tint.a));
    }
  }
}

}  // namespace morvane
