#include "arena/hud/arrow_barrels.h"

#include <optional>

#include "platform/drawing/follow_camera.h"
#include "platform/game.h"
#include "platform/ui/rect_transform.h"
#include "shared/teams.h"

namespace morvane {
namespace {

// In canvas units: how far short of the barrel the arrow stops, and how far it strays from the player.
constexpr float gap = 100, nearestToPlayer = 90, farthestFromPlayer = 200;

std::optional<Vec2> WayToNearestBarrel(const Scene& scene, Vec2 from) {
  std::optional<Vec2> nearest;
  for (const auto& object : scene.Objects()) {
    if (!TeamWith(&TeamTraits::barrel, object->tag) || !object->IsShown()) continue;
    const Vec2 way = object->Position() - from;
    if (!nearest || way.Length() < nearest->Length()) nearest = way;
  }
  return nearest;
}

}  // namespace

void ArrowBarrels::OnFrame() {
  const auto way = scene.camera ? WayToNearestBarrel(scene, scene.camera->Centre()) : std::nullopt;
  if (!way) return Hide(object);
  // Whatever the screen's shape, the camera fits twice its size of world to the height that the interface
  // fits `canvasHeight` to.
  const float reach = way->Length() * Game::canvasHeight / (2 * scene.camera->orthographicSize) - gap;
  Show(object, reach > nearestToPlayer);
  object.Get<RectTransform>().position = way->Normalized() * std::min(reach, farthestFromPlayer);
  // Only the pointer turns; the barrel that it bears stays upright.
  object.Children().front()->rotation = way->Degrees();
}

}  // namespace morvane
