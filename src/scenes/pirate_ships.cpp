#include "scenes/pirate_ships.h"

#include "mapevents/cannon_ball.h"
#include "mapevents/pirates_event.h"
#include "shared/depth.h"
#include "shared/effects.h"

namespace morvane {
namespace {

constexpr std::array cannonTags{Tag::Cannon1, Tag::Cannon2, Tag::Cannon3, Tag::Cannon4};

Collider& SwitchedOff(Collider& collider) {
  collider.SetEnabled(false);
  return collider;
}

/// Arrows on the ground, all the way that a ball from `muzzle` rolls.
void AddShotPath(Object& warning, Vec2 muzzle, float side, const Rect& walls) {
  constexpr float stepsApart = 8;
  const Vec2 stride = CannonBallControl::StepFrom(muzzle.y, side) * stepsApart;
  constexpr int arrows = 20;
  for (int i = 1; i <= arrows; ++i) {
    const Vec2 spot = muzzle + stride * static_cast<float>(i);
    if (!walls.Contains(spot + Vec2{0, solidLift})) continue;
    Object& arrow = warning.AddChild("Arrow", spot - warning.Position());
    arrow.rotation = stride.Degrees() - 90;  // the arrow's picture points up
    AddAnimatedSprite(arrow, "shotWarning", orders::stains);
    // A wave runs along them, away from the ship.
    arrow.Get<Animator>().Skip((arrows - i) * 0.12s);
  }
}

/// Where whoever stands lights the guns, and the cannon that shows there. Both wait for the ship.
struct GunnersPost {
  Collider& collider;
  SpriteRenderer& cannon;
};

GunnersPost AddGunnersPost(Scene& scene, Tag cannonTag, Vec2 pier, float seaward) {
  Collider& post = AddArea(scene, "GunnersPost", cannonTag, kinds::touchable, pier, Shape::Box({12, 14}));
  AddAnimatedSprite(post.object.AddChild("Ring", {0, -2.5f * seaward}), "gunnersPost", orders::stains);
  Hide(post.object);
  Object& cannon = scene.Create("Cannon", pier + Vec2{0, seaward > 0 ? 4.0f : -6.5f});
  SpriteRenderer& cannonImage = AddAnimatedSprite(cannon, "shipCannon", DepthOrder(cannon.Position().y));
  cannonImage.enabled = false;
  return {SwitchedOff(post), cannonImage};
}

/// The ship on the minimap. It starts as many of its own steps away as the ship does, so that they arrive
/// together.
struct ShipIcon {
  Object& object;
  PirateShip::Course course;
  Vec2 start;
};

ShipIcon AddShipIcon(Scene& scene, Vec2 start, Vec2 anchorage) {
  const Vec2 end = MinimapSpot(anchorage);
  const float startX = end.x + (start.x - anchorage.x) * PirateShip::iconStep / PirateShip::stepIn;
  Object& icon =
      AddImage(scene.Get("MiniMap"), "ShipMap", "pirates/shipIcon", Placement::Centred({}, {30, 30})).object;
  Hide(icon);
  return {icon, {startX, end.x}, {startX, end.y}};
}

PirateShip MakeShip(Scene& scene, const Map& map, Tag cannonTag, Vec2 start, Vec2 anchorage, Vec2 pier) {
  const float heading = anchorage.x > start.x ? 1 : -1, seaward = anchorage.y > pier.y ? 1 : -1;
  const int order = DepthOrder(start.y);
  Object& ship = scene.Create("Ship", start);
  AddAnimatedSprite(ship, "pirateShip", order).flipX = heading < 0;

  // The guns stand far enough apart for their balls to pass on either side of the pier.
  Object& warning = scene.Create("ShotWarning", anchorage);
  Hide(warning);
  const auto gun = [&](float side) -> PirateShip::Gun {
    Object& muzzle = ship.AddChild("Muzzle", {11 * side, 0});
    Object& smoke = muzzle.AddChild("Smoke", {0, seaward > 0 ? 3.0f : 7.0f});
    AddAnimatedSprite(smoke, "cannonSmoke", order + 1);
    AddShotPath(warning, anchorage + muzzle.LocalPosition(), side, map.walls);
    return {muzzle, smoke.Get<Animator>(), side};
  };

  const GunnersPost post = AddGunnersPost(scene, cannonTag, pier, seaward);
  const ShipIcon icon = AddShipIcon(scene, start, anchorage);
  return {.object = ship,
          .course = {start.x, anchorage.x},
          .guns = {gun(heading), gun(-heading)},
          .cannonsImage = post.cannon,
          .cannonsCollider = post.collider,
          .shipCollider = SwitchedOff(AddArea(scene, "Hull", Tag::Obstacle, kinds::wall, anchorage,
                                              Shape::Box({30, 4}, {0, solidLift}))),
          // While it is on, rivals that wander up to the pier pick a new heading.
          .shipAICollider = SwitchedOff(
              AddArea(scene, "PierTurn", Tag::AIWallUpdate, kinds::zone, pier, Shape::Box({20, 20}))),
          .warning = warning,
          .shipMap = icon.object.Add<MiniMapObjectSP>(),
          .mapCourse = icon.course,
          .shipMapPos = icon.start};
}

}  // namespace

void AddPirateShips(Scene& scene, const Map& map, const SPManager& manager) {
  constexpr std::size_t count = cannonTags.size();
  const auto starts = map.FarSpots("shipStarts", count), anchors = map.FarSpots("shipAnchors", count);
  const auto piers = map.Spots("piers", count);
  std::vector<PirateShip> ships;
  for (std::size_t i = 0; i < count; ++i)
    ships.push_back(MakeShip(scene, map, cannonTags[i], starts[i], anchors[i], piers[i]));
  scene.Create("PiratesEvent").Add<PiratesEventControl>(manager, std::move(ships));
}

}  // namespace morvane
