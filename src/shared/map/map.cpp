/*
 * Loads a place from its data file, hands out the marked spots and builds the terrain with its
 * walls. Spots and FarSpots both read markers through SpotsOf, and only Spots insists on the
 * walls. Faults in the markers are reported through the data entry concerned.
 */
#include "shared/map/map.h"

#include "platform/game.h"
#include "shared/map/scenery.h"

namespace morvane {

// The walls are read from data, so data must stay declared before them in the class.
Map::Map(Object& object, const std::filesystem::path& file)
    : Component(object), data(Data::Load(file)), walls(data["walls"].Box()) {
  data.AllowOnly({"walls", "colour", "ground", "kinds", "place", "markers"});
}

std::span<const Data> Map::SpotsOf(std::string_view marker, std::size_t count) const {
  const Data& spots = data["markers"][marker];
  if (spots.Items().empty()) spots.Fail("expected at least one spot");
  // A marker is either one point, such as [3, 4], or a list of points; a first item that is no
  // list tells that it is one point.
  const bool single = !spots.Items().front().IsList();
  if (single && count > 1) spots.Fail("expected " + std::to_string(count) + " spots");
  return single ? std::span(&spots, 1) : spots.Items(count);
}

std::vector<Vec2> Map::FarSpots(std::string_view marker, std::size_t count) const {
  std::vector<Vec2> spots;
  for (const Data& spot : SpotsOf(marker, count)) spots.push_back(spot.Point());
  return spots;
}

std::vector<Vec2> Map::Spots(std::string_view marker, std::size_t count) const {
  // Feet may stand solidLift below the lower wall, because the solid circle rides that much
  // higher: with the wall at -50, a spot at -54 still passes.
  const Rect ground = walls.Including(walls.min - Vec2{0, solidLift});
  for (const Data& spot : SpotsOf(marker, count)) {
    if (!ground.Contains(spot.Point()))
      spot.Fail("expected a spot of \"" + spot.Key() + "\" inside the walls");
  }
  return FarSpots(marker, count);
}

Object& Map::CreateTerrain() const {
  constexpr float thickness = 12;
  const Rect outer = walls.Grown(thickness);
  const auto wall = [&](Tag tag, const Rect& box) {
    AddArea(scene, "Wall", tag, kinds::wall, box.Centre(), Shape::Box(box.Size()));
  };
  // Each wall spans the full outer length, so neighbours overlap at the corners and leave no gap.
  // With walls.min.x at -100, this one reaches from -112 to -100.
  wall(Tag::AIWallLeft, {outer.min, {walls.min.x, outer.max.y}});
  wall(Tag::AIWallRight, {{walls.max.x, outer.min.y}, outer.max});
  wall(Tag::AIWallDown, {outer.min, {outer.max.x, walls.min.y}});
  wall(Tag::AIWallTop, {{outer.min.x, walls.max.y}, outer.max});
  return scene.Create("Terrain").Add<Scenery>(data).object;
}

Map& LoadMap(Scene& scene, std::string_view name) {
  return scene.Create("Map").Add<Map>(scene.game.assets / "maps" / (std::string(name) + ".toml"));
}

Collider& AddArea(Scene& scene, std::string name, Tag tag, ColliderKind kind, Vec2 position,
                  const Shape& shape) {
  Object& area = scene.Create(std::move(name), position);
  area.tag = tag;
  return area.Add<Collider>(kind, shape);
}

}  // namespace morvane
