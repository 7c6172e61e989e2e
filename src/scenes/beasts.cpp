/*
 * Puts the biting creatures of a map into play, as the manager's flags ask. Sharks are created at
 * once, along with fences round the two lagoons, while the dino and the shamans are left with the
 * manager as functions that build one when called.
 */
#include "scenes/beasts.h"

#include "mapevents/dino.h"
#include "mapevents/sharks.h"

namespace morvane {
namespace {

/// Fences the water between two corners, for sharks only.
void AddShores(Scene& scene, Vec2 min, Vec2 max) {
  // Four strips, 4 thick, lie just outside the water and overlap at the corners, so no gap is
  // left. Water from (0, 0) to (20, 10) gets a left strip from (-4, -4) to (0, 14).
  constexpr Vec2 thickness{4, 4};
  const Rect outer{min - thickness, max + thickness};
  for (const Rect& shore : {Rect{outer.min, {min.x, outer.max.y}}, Rect{{max.x, outer.min.y}, outer.max},
                            Rect{outer.min, {outer.max.x, min.y}}, Rect{{outer.min.x, max.y}, outer.max}})
    AddArea(scene, "Shore", Tag::Obstacle, kinds::shore, shore.Centre(), Shape::Box(shore.Size()));
}

void AddSharks(Scene& scene, const Map& map) {
  for (const char* lagoon : {"westLagoon", "eastLagoon"}) {
    // The map must list the lower corner first, as AddShores takes the pair as min and max.
    const auto corners = map.Spots(lagoon, 2);
    AddShores(scene, corners.front(), corners.back());
  }
  for (const Vec2 spot : map.Spots("sharks")) scene.Create("Shark", spot).Add<Shark>();
}

/// The dino and the shamans are one creature, told apart by these.
struct Beast {
  const char* name;
  DinoMain::Build build;
  const char *voice, *marker;
  bool spikes = false;
};

constexpr Beast dino{.name = "Dino",
                     .build = {.controller = "dino",
                               .tag = Tag::Dino,
                               .drag = 4.5f,
                               .shadowScale = 3.4f,
                               .reach = Shape::Box({8, 7}, {0, 4.5f}),
                               .radius = 2.5f},
                     .voice = "DinoRoar",
                     .marker = "hud/dinoMarker"};

constexpr Beast Shaman(std::string_view controller) {
  return {.name = "Shaman",
          .build = {.controller = controller,
                    .tag = Tag::Dino,
                    .drag = 5,
                    .shadowScale = 2,
                    .reach = Shape::Box({4.5f, 6}, {0, 4}),
                    .radius = 2},
          .voice = "ShamanChant",
          .marker = "hud/shamanMarker",
          .spikes = true};
}

// Copies the beast into the function it returns, since a temporary made by Shaman is gone before
// the manager calls it.
Template Create(const Beast& beast, Vec2 returnSpot) {
  return [=](Scene& scene, Vec2 position) -> Object& {
    Object& object = scene.Create(beast.name, position);
    object.Add<DinoMain>(beast.build, beast.voice, returnSpot);
    object.Add<DinoAI>();
    object.Add<DinoMiniMap>(beast.marker);
    if (beast.spikes) object.Add<ShamanSpikes>();
    return object;
  };
}

}  // namespace

void AddBeasts(Scene& scene, const Map& map, SPManager& manager) {
  if (manager.piratesMap) AddSharks(scene, map);
  if (manager.rocksMap) manager.dino = Create(dino, map.Spot("dinoReturn"));
  if (manager.templesMap) {
    const Vec2 returnSpot = map.Spot("shamanReturn");
    // The two differ in their controller alone and share one return spot.
    manager.shaman1 = Create(Shaman("shaman1"), returnSpot);
    manager.shaman2 = Create(Shaman("shaman2"), returnSpot);
  }
}

}  // namespace morvane
