/*
 * Keeps a marker on the minimap panel for each object that carries such a component. OnStart
 * creates the image, and from then on a poll every 0.1 seconds moves it and hides it while the
 * zombie is eaten. The player's variant adds colour and drawing order to the same path.
 */
#include "arena/hud/minimap.h"

#include "arena/form_names.h"
#include "arena/menu/morvane_manager.h"
#include "shared/zombie/zombie.h"

namespace morvane {
namespace {

// These fit the arena's walls to the panel.
constexpr Vec2 arenaCentre{91, -149}, mapScale{0.46f, 0.52f};

// Captures the zombie by reference, so the Zombie must be on the object before the marker is added
// and must last as long.
std::function<bool()> WhileEaten(Object& object) {
  return [&zombie = object.Get<Zombie>()] { return zombie.eated; };
}

std::string ChosenHead(const Scene& scene) {
  return "heads/" + std::string(FormName(1, scene.Get<MorvaneManager>("GameManager").booGirlSelected));
}

}  // namespace

// The arena's centre lands on 0; with 100 added to both coordinates, a place lands on (46, 52).
Vec2 MinimapSpot(Vec2 place) { return (place - arenaCentre) * mapScale; }

MinimapMarker::MinimapMarker(Object& object, std::string icon, float size, std::function<bool()> isGone)
    : Component(object), icon(std::move(icon)), size(size), isGone(std::move(isGone)) {}

void MinimapMarker::InitializeMiniMap() {
  marker = AddImage(scene.Get("MiniMap"), "MiniMapMarker", icon, Placement::Centred({}, {size, size}));
  marker->object.Add<MiniMapObjectSP>();
}

void MinimapMarker::OnFrame() {
  if (!update.Due(Now())) return;
  CalculateMiniMap();
  Show(marker->object, !isGone());
}

void MinimapMarker::CalculateMiniMap() {
  marker->object.Get<MiniMapObjectSP>().UpdateMinimapPosition(MinimapSpot(object.Position()));
}

MinimapManagerAISP::MinimapManagerAISP(Object& object)
    : MinimapMarker(object, "hud/rivalMarker", 10, WhileEaten(object)) {}

MinimapManagerSP::MinimapManagerSP(Object& object)
    : MinimapMarker(object, ChosenHead(object.scene), 30, WhileEaten(object)) {}

void MinimapManagerSP::CalculateMiniMap() {
  MinimapMarker::CalculateMiniMap();
  marker->color = object.Get<Zombie>().zombieColor;
  // Rivals' markers can be added later and would otherwise cover this one.
  marker->object.BringToFront();
}

}  // namespace morvane
