#pragma once

#include <array>
#include <span>
#include <vector>

#include "race/course/gates.h"

namespace morvane {

/// How far a coffin may stand from its spot, either way along each axis.
inline constexpr float coffinShift = 10;

/// The course. What never changes is there from the start; the rest is built bit by bit, ahead of the
/// racers, and differs from race to race. Rows, corridors and spots count from zero.
class Course : public Component {
 public:
  Course(Object& object, const Map& map);

  /// Draws the colours of the pens.
  void GenerateStart();
  /// Sets off all that is built from Play on.
  void Build();
  /// Lowers the barrier, and sets off the barrels, the coffins and the tombs.
  void Open();

  Vec2 StartSpot(Team team) const { return starts[static_cast<std::size_t>(LaneOf(team, randomStart))]; }
  float GateX(int corridor) const { return corridors[corridor].x; }

  /// Rows of `colourOrders`.
  int randomStart = 0;
  std::array<int, corridorCount> randomCorridor{};

 private:
  void CreateFixtures(const Map& map);
  /// Requests the operation once for each time, with that time's index.
  void Schedule(void (Course::*generate)(int), std::span<const double> times);

  void GenerateCorridors(int corridor);
  void GenerateBarrels(int row);
  void GenerateObstacles(int row);
  void GenerateTombs(int group);
  void GenerateCrows(int flock);
  void GenerateTree(int spot);
  void GenerateTreesObstacles(int group);
  void GenerateSpirals(int spot);
  void GeneratePumpkins(int spot);
  void GenerateCintas(int spot);
  void GenerateTiovivo(int spot);

  const std::vector<Vec2> starts, corridors, barrels, coffins, tombs, tombPairs, trees, spirals, pumpkins,
      ribbons, carousels;
  StartBarrier& barrier;
};

}  // namespace morvane
