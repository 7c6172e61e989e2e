#pragma once

#include <span>
#include <vector>

#include "platform/animation/clip.h"
#include "platform/core/color.h"
#include "platform/drawing/sprite.h"

namespace morvane {

struct ColoredPoint {
  Vec2 position;
  Color color;
};

/// One picture as triangles, in screen pixels (y down).
class DrawList {
 public:
  struct Vertex {
    Vec2 position;
    std::array<std::uint8_t, 4> color;
    Vec2 uv;
  };
  /// A run of vertices, three to a triangle.
  struct Piece {
    float order;
    Texture* texture;
    Rect clip;
    std::size_t first, count;
  };

  void Restart(Vec2 screenSize);
  /// Pieces of equal order stay in the order in which they were added.
  void SortByOrder();

  void AddTriangles(std::span<const ColoredPoint> corners, const Affine& toScreen);
  /// A null texture gives a plain colour.
  void AddQuad(Texture* texture, const Rect& uv, const Rect& box, const Affine& toScreen, Color color);
  /// Moves the parts by the pose. The root motion is the caller's to put into `toScreen` and `tint`.
  void AddSprite(const Sprite& sprite, const Affine& toScreen, Color tint, const Pose& pose = {});
  /// Stretches the middle of the sprite's frame over `box`, and keeps its borders.
  void AddSliced(const Sprite& sprite, const Rect& box, const Affine& toScreen, Color tint);

  Vec2 Size() const { return size; }
  const std::vector<Vertex>& Vertices() const { return vertices; }
  const std::vector<Piece>& Pieces() const { return pieces; }

  Color background;
  /// These two apply to what is added next.
  float order = 0;
  Rect clip;

 private:
  void AddPart(const Sprite::Part& part, const Rect& cut, const Rect& box, const Affine& toScreen,
               Color color);
  void Extend(Texture* texture, std::size_t count);

  Vec2 size;
  std::vector<Vertex> vertices;
  std::vector<Piece> pieces;
};

}  // namespace morvane
