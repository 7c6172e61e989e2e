#pragma once

#include <map>
#include <vector>

#include "platform/core/random.h"
#include "platform/drawing/renderer.h"
#include "shared/map/ground_shape.h"

namespace morvane {

/// Draws a map's ground and its thousands of props, which cost nothing while out of sight. Only those that
/// can be touched become objects.
class Scenery : public Renderer {
 public:
  Scenery(Object& object, const Data& map);

  void Draw(DrawList& list, const View& view) const override;

 private:
  struct Prop {
    Rect bounds;
    const Sprite* sprite;
    const Clip* clip;
    Vec2 position, scale;
    Color tint;
    float order, phase;
  };

  std::vector<Vec2> SpotsOf(const Data& placing, const Data& map, Random& random) const;
  std::string_view GroundAt(Vec2 spot) const;
  void Place(const Data& kind, Vec2 spot, Random& random);
  void AddColliders(const Data& kind, const Prop& prop);

  Color colour;
  std::vector<GroundShape> ground;
  std::vector<Prop> props;
};

}  // namespace morvane
