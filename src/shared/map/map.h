#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "platform/core/data_file.h"
#include "platform/core/scene.h"
#include "shared/collider_kinds.h"

namespace morvane {

/// How far a zombie's solid circle rides above its feet, and so every solid above its drawn base.
inline constexpr float solidLift = 4;

/// A place, as its file describes it.
class Map : public Component {
 public:
  Map(Object& object, const std::filesystem::path& file);

  /// The marker's spots, of which there must be `count` if that is given. Each must lie within the walls.
  std::vector<Vec2> Spots(std::string_view marker, std::size_t count = 0) const;
  Vec2 Spot(std::string_view marker) const { return Spots(marker, 1).front(); }
  /// For what may lie beyond the walls.
  std::vector<Vec2> FarSpots(std::string_view marker, std::size_t count = 0) const;

  /// Creates the ground, the props and the four walls.
  Object& CreateTerrain() const;

  const Data data;
  const Rect walls;

 private:
  std::span<const Data> SpotsOf(std::string_view marker, std::size_t count) const;
};

/// Puts the map of that name on a new scene object, "Map".
Map& LoadMap(Scene& scene, std::string_view name);

/// A tagged object with one collider.
Collider& AddArea(Scene& scene, std::string name, Tag tag, ColliderKind kind, Vec2 position,
                  const Shape& shape);

}  // namespace morvane
