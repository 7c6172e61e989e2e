#include "scenes/beasts.h"

#include "mapevents/dino.h"
#include "mapevents/sharks.h"

namespace morvane {
namespace {

/// Fences the water between two corners, for sharks only.
void AddShores(Scene& scene, Vec2 min, Vec2 max) {
  constexpr Vec2 thickness{4, 4};
  const Rect outer{min - thickness, max + thickness};
  for (const Rect& shore : {Rect{outer.min, {min.x, outer.max.y}}, Rect{{max.x, outer.min.y}, outer.max},
                            Rect{outer.min, {outer.max.x, min.y}}, Rect{{outer.min.x, max.y}, outer.max}})
    AddArea(scene, "Shore", Tag::Obstacle, kinds::shore, shore.Centre(), Shape::Box(shore.Size()));
}

void AddSharks(Scene& scene, const Map& map) {
  for (const char* lagoon : {"westLagoon", "eastLagoon"}) {
    const auto corners = map.Spots(lagoon, 2);
    AddShores(scene, corners.front(), corners.back());
  }
  for (const Vec2 spot : map.Spots("sharks")) scene.Create("Shark", spot).Add<Shark>();
}

Template Dino(Vec2 returnSpot) {
  return [=](Scene& scene, Vec2 position) -> Object& {
    constexpr DinoMain::Build build{.controller = "dino",
                                    .tag = Tag::Dino,
                                    .drag = 4.5f,
                                    .shadowScale = 3.4f,
                                    .reach = Shape::Box({8, 7}, {0, 4.5f}),
                                    .radius = 2.5f};
    Object& dino = scene.Create("Dino", position);
    dino.Add<DinoMain>(build, "DinoRoar", returnSpot);
    dino.Add<DinoAI>();
    dino.Add<DinoMiniMap>("hud/dinoMarker");
    return dino;
  };
}

Template Shaman(std::string_view controller, Vec2 returnSpot) {
  return [=](Scene& scene, Vec2 position) -> Object& {
    const DinoMain::Build build{.controller = controller,
                                .tag = Tag::Dino,
                                .drag = 5,
                                .shadowScale = 2,
                                .reach = Shape::Box({4.5f, 6}, {0, 4}),
                                .radius = 2};
    Object& shaman = scene.Create("Shaman", position);
    shaman.Add<DinoMain>(build, "ShamanChant", returnSpot);
    shaman.Add<DinoAI>();
    shaman.Add<DinoMiniMap>("hud/shamanMarker");
    shaman.Add<ShamanSpikes>();
    return shaman;
  };
}

}  // namespace

void AddBeasts(Scene& scene, const Map& map, SPManager& manager) {
  if (manager.piratesMap) AddSharks(scene, map);
  if (manager.rocksMap) manager.dino = Dino(map.Spot("dinoReturn"));
  if (manager.templesMap) {
    const Vec2 returnSpot = map.Spot("shamanReturn");
    manager.shaman1 = Shaman("shaman1", returnSpot);
    manager.shaman2 = Shaman("shaman2", returnSpot);
  }
}

}  // namespace morvane
