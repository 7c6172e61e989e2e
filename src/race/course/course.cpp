/*
 * Builds the race course from the spots marked in a map. The constructor reads the spots, refuses
 * those that break the rules about gates, and creates the fixtures. Build schedules the scenery
 * and gates, and Open lifts the barrier and schedules barrels, coffins and tombs. Both go through
 * Schedule, which calls a generator once for each entry of a table of times, with the entry's
 * index telling it which spot or row to fill.
 */
#include "race/course/course.h"

#include "platform/game.h"
#include "race/corridor_collider.h"
#include "race/course/barrel_table.h"
#include "race/course/crow.h"
#include "race/course/props.h"

namespace morvane {
namespace {

template <std::size_t count>
using Times = std::array<double, count>;

// When each thing is built, in seconds after Play,
constexpr Times<corridorCount> corridorTimes{0, 5, 10, 15, 18};
// The first six of the twelve tree spots. The two groups after them have their own times, three
// trees at a time, and treeKinds covers both.
constexpr Times<6> treeTimes{1, 0.3, 1.2, 1, 0.3, 0};
constexpr Times<2> treeGroupTimes{5, 10};
// The position in a table is the spot's index in the map's marker, and the table's length is the
// count asked of map.Spots. Adding a time therefore calls for another spot in the map.
constexpr Times<15> spiralTimes{0, 4.5, 0, 4.5, 0, 14, 14.5, 14, 14.5, 14, 0, 0, 0, 0, 0};
constexpr Times<12> pumpkinTimes{0, 0, 0, 3.6, 3.6, 3.6, 3.6, 3.6, 3.6, 0, 0, 0};
constexpr Times<12> ribbonTimes{0, 0, 0, 0, 0, 0, 2, 2, 2, 2, 2, 2};
constexpr Times<9> carouselTimes{0.3, 0.5, 0.9, 0.3, 0.5, 0.9, 0.3, 0.5, 0.9};
constexpr Times<4> flockTimes{0, 3, 6, 3};
// or after the barrier has opened.
constexpr Times<barrelRows.size()> barrelRowTimes{0, 4, 8, 12, 16, 19, 22, 22};
constexpr Times<4> coffinRowTimes{0, 1.3, 2.6, 3.9};
constexpr Times<2> tombTimes{0, 5};

/// The single trees come first, and then the groups of three.
constexpr std::array treeKinds{1, 1, 1, 2, 2, 2, 1, 2, 1, 2, 1, 2};
constexpr std::size_t rowLength = 3;

/// The gates, where the racers' corridor colliders and their steering expect them.
std::vector<Vec2> GatesInLine(const Map& map) {
  const std::vector<Vec2> gates = map.Spots("corridors", corridorCount);
  for (int corridor = 0; corridor < corridorCount; ++corridor) {
    // The comparison is exact. The first gate must stand at 325 + 10 = 335, the second at 632 + 10
    // = 642.
    if (gates[corridor].x == GateXOf(corridor)) continue;
    map.data["markers"]["corridors"].Items()[corridor].Fail(
        "expected gate " + std::to_string(corridor + 1) +
        " at x = " + std::to_string(static_cast<int>(GateXOf(corridor))) +
        ", where the racers' corridor colliders begin " + std::to_string(static_cast<int>(colliderLead)) +
        " units before it");
  }
  return gates;
}

/// How far before each gate nothing stands that turns or throws a racer. The computer's racers find their
/// lanes there blindly, and nobody may cross the stretch before a gate in which its corridor collider is on
/// within a single poll.
constexpr float clearAhead = 50;

/// Refuses a spot of that marker from which the shift may carry a solid or a spiral into the stretch.
void KeepClearAhead(const Map& map, std::string_view marker, float shift) {
  for (const Data& spot : map.data["markers"][marker].Items()) {
    const float x = spot.Point().x;
    for (int corridor = 0; corridor < corridorCount; ++corridor) {
      // Passes a spot if its whole reach, x - shift to x + shift, lies outside the stretch. For
      // gate 1 that stretch runs from 285 to 335: a spot at 280 with a shift of 10 reaches 290 and
      // is refused, while one at exactly 285 or 335 with no shift passes.
      if (x + shift <= GateXOf(corridor) - clearAhead || x - shift >= GateXOf(corridor)) continue;
      spot.Fail("expected nothing of \"" + std::string(marker) + "\" within " +
                std::to_string(static_cast<int>(clearAhead)) + " units before gate " +
                std::to_string(corridor + 1));
    }
  }
}

/// How far along the course a group's tombs may stand from its spot.
float TombsAlong(std::span<const Vec2> pairs) {
  float farthest = 0;
  for (std::size_t pair = 0; pair < pairs.size(); ++pair) {
    for (const Vec2 side : Tombs1Control::sides) {
      // The shift's sign is dropped, because KeepClearAhead takes one distance for both
      // directions. A pair at -30 with a side of -5 and a shift of 4 along the course counts as 35
      // + 4 = 39.
      const float shift = Tombs1Control::shift * std::abs(Tombs1Control::shiftAlong.at(pair).x);
      farthest = std::max(farthest, std::abs(pairs[pair].x + side.x) + shift);
    }
  }
  return farthest;
}

std::span<const Vec2> Row(const std::vector<Vec2>& spots, int row) {
  // Row 2 is spots 6 to 8. The result is a view, so the vector must outlive it.
  return std::span(spots).subspan(row * rowLength, rowLength);
}

}  // namespace

Course::Course(Object& object, const Map& map)
    : Component(object),
      starts(map.Spots("starts", allLanes.size())),
      corridors(GatesInLine(map)),
      barrels(map.Spots("barrels", barrelRows.size() * rowLength)),
      coffins(map.Spots("coffins", coffinRowTimes.size() * rowLength)),
      tombs(map.Spots("tombs", tombTimes.size())),
      tombPairs(map.FarSpots("tombPairs", Tombs1Control::shiftAlong.size())),
      trees(map.Spots("trees", treeKinds.size())),
      spirals(map.Spots("spirals", spiralTimes.size())),
      pumpkins(map.Spots("pumpkins", pumpkinTimes.size())),
      ribbons(map.Spots("ribbons", ribbonTimes.size())),
      carousels(map.Spots("carousels", carouselTimes.size())),
      barrier(scene.Create("StartLine", map.Spot("startLine")).Add<StartBarrier>()) {
  // Each shift has to cover what the matching generator adds to the spot: coffins are moved at
  // random, tombs stand around their spot, and the others are built right on it.
  for (const auto& [marker, shift] :
       std::initializer_list<std::pair<std::string_view, float>>{{"coffins", coffinShift},
                                                                 {"tombs", TombsAlong(tombPairs)},
                                                                 {"trees", 0},
                                                                 {"pumpkins", 0},
                                                                 {"ribbons", 0},
                                                                 {"carousels", 0},
                                                                 {"spirals", 0}}) {
    KeepClearAhead(map, marker, shift);
  }
  CreateFixtures(map);
}

void Course::CreateFixtures(const Map& map) {
  map.CreateTerrain();
  for (const Vec2 end : map.Spots("penWalls")) {
    // The marker gives only the wall's far end; the near end is the map's own left wall. With that
    // at 0 and a marker at x = 100, the box is 100 long and centred on 50.
    const Band along{map.walls.min.x, end.x};
    AddArea(scene, "PenWall", Tag::Untagged, kinds::wall, {along.Centre(), end.y},
            Shape::Box({along.Size(), 6}));
  }
  for (const Vec2 spot : map.Spots("webs")) scene.Create("SpiderWeb", spot).Add<SpiderWeb>();
  for (const Vec2 spot : map.Spots("twisters")) CreateTwister(scene, spot);

  // It reaches the far wall, so that a racer that crosses while immune finishes once it can be touched.
  const Rect finish{{map.Spot("endLine").x, map.walls.min.y}, map.walls.max};
  AddArea(scene, "EndLine", Tag::EndLine, kinds::touchable, finish.Centre(), Shape::Box(finish.Size()));
}

void Course::GenerateStart() {
  randomStart = game.random.Range(0, static_cast<int>(colourOrders.size()));
  for (const Team team : allTeams) CreateStartGate(scene, team, StartSpot(team));
}

// The times count from this call, as those in Open count from the opening of the barrier. The two
// sets run independently of each other.
void Course::Build() {
  Schedule(&Course::GenerateCorridors, corridorTimes);
  Schedule(&Course::GenerateTree, treeTimes);
  Schedule(&Course::GenerateTreesObstacles, treeGroupTimes);
  Schedule(&Course::GenerateSpirals, spiralTimes);
  Schedule(&Course::GeneratePumpkins, pumpkinTimes);
  Schedule(&Course::GenerateCintas, ribbonTimes);
  Schedule(&Course::GenerateCrows, flockTimes);
  Schedule(&Course::GenerateTiovivo, carouselTimes);
}

void Course::Open() {
  barrier.Open();
  Schedule(&Course::GenerateBarrels, barrelRowTimes);
  Schedule(&Course::GenerateObstacles, coffinRowTimes);
  Schedule(&Course::GenerateTombs, tombTimes);
}

void Course::Schedule(void (Course::*generate)(int), std::span<const double> times) {
  // The index goes up with each time, so the third entry of carouselTimes, 0.9, calls
  // GenerateTiovivo(2). Times need not be in order, as each call is scheduled by itself.
  for (int index = 0; const double time : times) CallAfter(Seconds(time), generate, index++);
}

void Course::GenerateCorridors(int corridor) {
  // The draw is kept as well as passed on, so that the course still knows the colour order of this
  // corridor. It is made when the corridor is built, not when Build is called.
  randomCorridor[corridor] = game.random.Range(0, static_cast<int>(colourOrders.size()));
  CreateCorridor(scene, GateX(corridor), randomCorridor[corridor]);
}

void Course::GenerateBarrels(int row) {
  const auto& [shiftRange, columns] = barrelRows[row];
  // One draw settles the colours and variants of the whole row, so its three barrels always form
  // one of the listed combinations.
  const std::string_view column = game.random.Pick(columns);
  for (std::size_t at = 0; const Vec2 spot : Row(barrels, row)) {
    // An entry takes three characters: the colour's initial, the variant and a space. In "C1 R1
    // G2" the third spot reads at 6 and gets the team whose name begins with G, in variant 2. The
    // result is used without a check, so the table may hold only initials that belong to a team.
    const Team team =
        *std::ranges::find(allTeams, column[at], [](Team each) { return Traits(each).name[0]; });
    // Drawn anew for each barrel but used for both axes, which keeps it on the diagonal: a range
    // of 20 moves it by anything from (-20, -20) to (20, 20).
    const float shift = game.random.Range(-shiftRange, shiftRange);
    CreateRaceBarrel(scene, team, column[at + 1] == '2', spot + Vec2{shift, shift});
    at += 3;
  }
}

void Course::GenerateObstacles(int row) {
  // Here the two axes are drawn separately, so a coffin may land anywhere in a square about its
  // spot. KeepClearAhead was given the same coffinShift.
  for (const Vec2 spot : Row(coffins, row))
    CreateCoffin(scene, spot + Vec2{game.random.Range(-coffinShift, coffinShift),
                                    game.random.Range(-coffinShift, coffinShift)});
}

// They wait on the spots of every second row of barrels.
void Course::GenerateCrows(int flock) {
  // Flocks 0 to 3 take rows 1, 3, 5 and 7, the last being the final row of barrelRows. A fifth
  // flock would need two more rows.
  for (const Vec2 spot : Row(barrels, 2 * flock + 1)) scene.Create("Crow", spot).Add<Crow>();
}

void Course::GenerateTree(int spot) {
  (treeKinds[spot] == 1 ? CreateLanternTree : CreateGhostTree)(scene, trees[spot]);
}

void Course::GenerateTreesObstacles(int group) {
  // Skips the single trees: group 1, tree 2 is spot 6 + 3 + 2 = 11, the last one in treeKinds.
  for (std::size_t tree = 0; tree < rowLength; ++tree)
    GenerateTree(static_cast<int>(treeTimes.size() + group * rowLength + tree));
}

// Both groups use the same pairs, laid out from their own spot, which is why one TombsAlong
// distance serves for checking the two.
void Course::GenerateTombs(int group) { scene.Create("Tombs", tombs[group]).Add<Tombs1Control>(tombPairs); }
void Course::GenerateSpirals(int spot) { CreateSpiral(scene, spirals[spot]); }
void Course::GeneratePumpkins(int spot) { CreatePumpkin(scene, pumpkins[spot]); }
void Course::GenerateCintas(int spot) { CreateCinta(scene, ribbons[spot]); }
void Course::GenerateTiovivo(int spot) { CreateTiovivo(scene, carousels[spot]); }

}  // namespace morvane
