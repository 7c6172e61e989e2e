/*
 * Steers a racer at full speed ahead and decides only how far to move up or down. The goal height
 * is the racer's lane at a near gate, or else the middle, and a barrel in sight replaces it;
 * something in the way overrides both.
 */
#include "drive/race_pilot.h"

#include "race/race_manager.h"

namespace morvane {
namespace {

constexpr float sight = 35, boardsInSight = 150;

/// The height of its own lane, if a gate is near.
std::optional<float> LaneAhead(const ZombiePlayer& player) {
  const Course& course = player.scene.Get<Course>("Course");
  for (int corridor = 0; corridor < corridorCount; ++corridor) {
    if (Band{0, boardsInSight}.Contains(course.GateX(corridor) - player.object.Position().x))
      return BandOf(LaneOf(player.GateTeam(), course.randomCorridor[corridor])).Centre();
  }
  return std::nullopt;
}

bool IsInTheWay(const Object& thing, const ZombiePlayer& player) {
  if (thing.tag == Tag::Zombie) return Eats(thing.layer, player.object.layer);
  return thing.tag == Tag::Obstacle || thing.tag == Tag::Tree || thing.tag == Tag::SpiralRight ||
         thing.tag == Tag::SpiderWeb;
}

}  // namespace

Vec2 SteerInRace(const ZombiePlayer& player) {
  const Vec2 here = player.object.Position();
  float goal = LaneAhead(player).value_or(allBands.Centre()), swerve = 0;
  for (const auto& thing : player.scene.Objects()) {
    if (thing->tag == Tag::Untagged) continue;
    const Vec2 to = thing->Position() - here;
    if (!Band{0, sight}.Contains(to.x) || std::abs(to.y) > sight / 2) continue;
    if (TeamWith(&TeamTraits::barrel, thing->tag) && !player.turbo.turboOnlyOneTime) goal = here.y + to.y + 2;
    if (!IsInTheWay(*thing, player) || to.x > sight / 2) continue;
    const Rect bounds = thing->Get<Collider>().Bounds().Grown(3);
    // Turns towards the nearer edge: up from above the middle, down otherwise.
    if (Band{bounds.min.y, bounds.max.y}.Contains(here.y)) swerve = here.y > bounds.Centre().y ? 1 : -1;
  }
  // Steering eases off near the goal: 4 away gives 0.5, and 8 or more gives full deflection.
  return {1, swerve != 0 ? swerve : std::clamp((goal - here.y) / 8, -1.0f, 1.0f)};
}

}  // namespace morvane
