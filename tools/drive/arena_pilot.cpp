/*
 * Steers an arena player by weighing what is in sight. One pass over the scene picks the cheapest
 * prey or treat as the goal, adds up a push away from dangers and collects obstacles. Goal and
 * push are then blended into a heading, which is bent round the obstacles last, so that neither
 * can press the player against one.
 */
#include "drive/arena_pilot.h"

#include <limits>

#include "arena/sp_manager.h"
#include "domination/rules.h"
#include "shared/map/map.h"

namespace morvane {
namespace {

enum class Interest { None, Prey, Treat, Danger };

Interest InterestIn(const Object& thing, const ArenaPlayer& player, bool bySize) {
  const auto* collider = thing.tag == Tag::Obstacle ? nullptr : thing.Find<Collider>();
  // Obstacles stop here too, as Skirting deals with them. Whatever passes has a collider, which
  // SteerInArena relies on when it asks for the bounds.
  if (!collider || !collider->IsEnabled()) return Interest::None;
  if (thing.tag == Tag::Zombie) {
    const auto& other = thing.Get<ArenaZombie>();
    if (bySize ? Outsizes(other, player) : Eats(thing.layer, player.object.layer)) return Interest::Danger;
    if (bySize ? Outsizes(player, other) : Eats(player.object.layer, thing.layer)) return Interest::Prey;
  }
  if (thing.tag == Tag::Seagull) return Interest::Prey;
  if (thing.tag == Tag::Explossion || thing.tag == Tag::Dino || thing.tag == Tag::Twister)
    return Interest::Danger;
  const bool givesTurbo = TeamWith(&TeamTraits::barrel, thing.tag) || thing.tag == Tag::LaserBlue;
  return thing.tag == Tag::Jelly || (givesTurbo && !player.InTurbo()) ? Interest::Treat : Interest::None;
}

/// A heading that slides round an obstacle ahead instead of pressing on it.
Vec2 Skirting(Vec2 heading, const ArenaPlayer& player, const Object& obstacle) {
  const Shape& circle = player.figure.Worn().circle.Facing(player.facingRight);
  for (const Collider* solid : obstacle.All<Collider>()) {
    const Vec2 to = solid->Bounds().Centre() - player.object.Position() - circle.offset;
    const bool near = to.Length() < solid->GetShape().Radius() + circle.Radius() + 2.5f;
    const Vec2 round = to.Normalized().Perpendicular();
    // Of the two ways round, it takes the one nearer to the present heading; a heading that
    // already leads away stays as it is.
    if (near && to.Dot(heading) > 0) heading = round.Dot(heading) >= 0 ? round : -round;
  }
  return heading;
}

}  // namespace

Vec2 SteerInArena(const ArenaPlayer& player) {
  const Scene& scene = player.scene;
  const bool bySize = scene.Get<SPManager>().dominationMode;
  const Vec2 here = player.object.Get<Collider>().Bounds().Centre();
  const Rect inSight = scene.camera->ViewAt(1, player.game.ScreenSize()).area.Grown(3);

  // With nothing in sight, it tours the map.
  const auto time = static_cast<float>(player.Now().count());
  Vec2 goal =
      scene.Get<Map>().walls.At({0.5f + 0.42f * std::sin(time / 14), 0.5f + 0.38f * std::sin(time / 5)});
  float nearest = std::numeric_limits<float>::max();
  Vec2 escape;
  std::vector<const Object*> obstacles;
  for (const auto& thing : scene.Objects()) {
    if (thing->tag == Tag::Untagged || !inSight.Contains(thing->Position())) continue;
    if (thing->tag == Tag::Obstacle) obstacles.push_back(thing.get());
    const Interest interest = InterestIn(*thing, player, bySize);
    if (interest == Interest::None) continue;

    const Rect bounds = thing->Get<Collider>().Bounds();
    const float distance = (bounds.Nearest(here) - here).Length();
    // The detour is added to a treat's distance, so a treat at 5 costs 17 and loses to prey at 16.
    constexpr float wariness = 14, treatDetour = 12;
    if (interest == Interest::Danger) {
      // The push is 3 at contact, 1.5 at distance 7 and 0 from 14 on. The goal pulls with 1, so a
      // single danger outweighs it within about 9.
      escape += (here - bounds.Centre()).Normalized() * std::max(0.0f, 3 * (1 - distance / wariness));
    } else if (const float cost = distance + (interest == Interest::Treat ? treatDetour : 0);
               cost < nearest) {
      const auto* body = thing->Find<RigidBody>();
      nearest = cost;
      // Aims ahead of a moving target: at distance 15, by half of its velocity.
      goal = bounds.Centre() + (body ? body->Velocity() * (distance / 30) : Vec2{});
    }
  }

  Vec2 heading = ((goal - here).Normalized() + escape).Normalized();
  for (const Object* obstacle : obstacles) heading = Skirting(heading, player, *obstacle);
  // Stretches the larger axis to full deflection, so (0.6, 0.8) becomes (0.75, 1). The 0.01 keeps
  // a zero heading from dividing by zero.
  return heading / std::max({std::abs(heading.x), std::abs(heading.y), 0.01f});
}

}  // namespace morvane
