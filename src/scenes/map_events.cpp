/*
 * Adds to an arena the events that its map calls for. AddMapEvents tests the manager's flags
 * independently, not as alternatives, and creates the objects of an event where its test holds;
 * places come from named spots on the map. Football also writes to the manager, which is why that
 * one is passed without const.
 */
#include "scenes/map_events.h"

#include "mapevents/balls.h"
#include "mapevents/bombs.h"
#include "mapevents/brain_rain.h"
#include "mapevents/fireballs.h"
#include "mapevents/jellies.h"
#include "mapevents/temples.h"
#include "mapevents/winter.h"
#include "scenes/pirate_ships.h"

namespace morvane {
namespace {

void AddFootball(Scene& scene, const Map& map, SPManager& manager) {
  constexpr Vec2 mouth{1, 16};
  constexpr float pitchWidth = 38;
  // A goal is centred half its width behind its marker, so its inner edge lies on the goal line:
  // with "goal1" at x = -40 the box spans -41 to -40.
  const Vec2 left = map.Spot("goal1"), right = map.Spot("goal2"), behindLine{mouth.x / 2, 0};
  AddArea(scene, "Goal1", Tag::Goal1, kinds::zone, left - behindLine, Shape::Box(mouth));
  AddArea(scene, "Goal2", Tag::Goal2, kinds::zone, right + behindLine, Shape::Box(mouth));
  // One goal width is added on each side, so the field takes in both goals: markers at -40 and 40
  // give 82.
  AddArea(scene, "FootballField", Tag::FootballField, kinds::zone, (left + right) / 2,
          Shape::Box({right.x - left.x + 2 * mouth.x, pitchWidth}));
  scene.Create("Goal").Add<AudioSource>("Goal");
  // The position passed in is ignored, as the ball starts from its reset position. Nothing is
  // captured, so the function can be kept after this call returns.
  manager.ball = [](Scene& into, Vec2) -> Object& {
    return into.Create("BallSP(Clone)", BallSP::ballResetPosition).Add<BallSP>().object;
  };
}

/// Each lane is two markers: where the twister starts, and the trigger that sends it back there.
template <class Twister>
void AddTwisters(Scene& scene, const Map& map, const std::string& lanes) {
  // The lane name is a prefix: "eastTwister" reads "eastTwisterStarts" and "eastTwisterEnds". The
  // number of starts is passed on when the ends are fetched, to pair them up.
  const auto starts = map.FarSpots(lanes + "Starts");
  for (const Vec2 start : starts) scene.Create("Twister", start).Add<Twister>();
  for (const Vec2 end : map.FarSpots(lanes + "Ends", starts.size()))
    AddArea(scene, "TwisterEnd", Tag::Twister, kinds::zone, end, Shape::Box({4, 4}));
}

void AddWinter(Scene& scene, const Map& map) {
  scene.Create("Snow").Add<SnowControl>();
  scene.Create("SnowBall", map.Spot("snowball")).Add<SnowBallSP>();
  AddTwisters<TwisterControl>(scene, map, "eastTwister");
  AddTwisters<TwisterControl1>(scene, map, "westTwister");
}

void AddTemples(Scene& scene, const Map& map, const SPManager& manager) {
  scene.Create("TemplesEvent").Add<TemplesEvent>(manager, map);
  for (const Vec2 base : map.Spots("dartStatues")) scene.Create("StatueDart", base).Add<StatueDart>();
}

}  // namespace

void AddMapEvents(Scene& scene, const Map& map, SPManager& manager) {
  if (manager.HasFootball()) AddFootball(scene, map, manager);
  if (manager.graveyardMap) scene.Create("BrainRain").Add<BrainRain>(manager, map.walls);
  if (manager.cityMap) scene.Create("BombsManager").Add<BombsManager>(manager, map);
  if (manager.snowMap) AddWinter(scene, map);
  if (manager.candyMap) scene.Create("JellyEvent").Add<JellyEvent>(manager, map);
  if (manager.rocksMap) scene.Create("FireballsManager").Add<FireballsManager>(manager, map);
  if (manager.piratesMap) AddPirateShips(scene, map, manager);
  if (manager.templesMap) AddTemples(scene, map, manager);
}

}  // namespace morvane
