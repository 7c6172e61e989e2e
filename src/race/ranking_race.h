#pragma once

#include <compare>
#include <vector>

#include "race/race_manager.h"
#include "race/racers/racer.h"

namespace morvane {

/// The standings: the ten rows while the race runs, and the podium when it is over.
class RankingRace : public Component {
 public:
  static constexpr std::size_t rowCount = 10, podiumPlaces = 3;

  /// Orders racers by the distance in their records, the shortest first.
  struct sort {
    static std::strong_ordering Compare(const Racer& a, const Racer& b) {
      return a.uIVariables.raceDistance <=> b.uIVariables.raceDistance;
    }
  };

  RankingRace(Object& object, const RaceManager& raceManager) : Component(object), raceManager(raceManager) {}

  void GenerateRanking() { CallAfter(15s, &RankingRace::InitializeRanking); }
  void InitializeRanking() { rankingInitialized = true; }
  /// Settles the standings for good, by where everyone truly is. Only the first call counts.
  void Freeze();

  void OnFrame() override;

  /// The leader comes first.
  std::vector<Racer*> zombies;
  /// The race is over, and the player's racer was first.
  bool win = false;

 private:
  void Refresh();
  void WriteRows();
  void FillPodium();

  const RaceManager& raceManager;
  Poll comunication{1s};
  bool rankingInitialized = false, frozen = false, podiumFilled = false;
  /// The records of `zombies` as they were when the order was made.
  std::vector<UIVariables> records;
};

}  // namespace morvane
