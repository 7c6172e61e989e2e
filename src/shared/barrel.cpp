/*
 * Builds a tagged touch area with a team's animated sprite, layered by the height of its base.
 */
#include "shared/barrel.h"

#include "shared/depth.h"
#include "shared/effects.h"
#include "shared/map/map.h"

namespace morvane {

Object& CreateBarrel(Scene& scene, Team team, Vec2 base) {
  const Shape drumAndPuddle = Shape::Box({4.4f, 3.6f}, {0, 1});
  Object& barrel =
      AddArea(scene, "Barrel", Traits(team).barrel, kinds::touchable, base, drumAndPuddle).object;
  AddAnimatedSprite(barrel, "barrel" + std::string(Traits(team).name), DepthOrder(base.y));
  // Takes the animation's start from the position, so a barrel at (3, -10) begins 7 seconds in.
  barrel.Get<Animator>().Skip(Seconds(std::abs(base.x + base.y)));
  return barrel;
}

}  // namespace morvane
