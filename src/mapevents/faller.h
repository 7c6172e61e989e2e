#pragma once

#include "platform/drawing/sprite_renderer.h"

namespace morvane {

/// Something that waits unseen in the sky, and falls in even steps onto a spot that is marked on the ground.
class Faller : public Component {
 public:
  /// Above all that the camera sees.
  static constexpr float skyHeight = 0;

  /// The picture and the marker are named by their controllers.
  Faller(Object& object, std::string_view picture, std::string_view marker, Vec2 step);

  /// Shows it and its marker, and lines it up with the spot at the height that it has.
  void Aim(Vec2 spot);
  void Displace() { object.MoveBy(step); }
  /// Puts it exactly on its spot, and hides the marker.
  void Land();
  void ReturnToSky();

  Vec2 Spot() const { return markerSprite.object.Position(); }
  /// Above its spot; negative once it has passed it.
  float Height() const { return object.Position().y - Spot().y; }

  SpriteRenderer &sprite, &markerSprite;

 private:
  Vec2 step;
};

/// Two spots for each of six fallers: the first layout's, then the second's.
class DropLayouts {
 public:
  static constexpr std::size_t fallers = 6, spotCount = 2 * fallers;

  explicit DropLayouts(std::vector<Vec2> spots) : spots(std::move(spots)) {}
  Vec2 SpotOf(std::size_t faller, int layout) const { return spots.at(2 * faller + layout); }

 private:
  std::vector<Vec2> spots;
};

}  // namespace morvane
