/*
 * Keeps the order of the racers, refreshed once a second from their records until the first one
 * crosses the line. Freeze then fixes it from exact positions, and FillPodium uses that order once
 * the race has ended.
 */
#include "race/ranking_race.h"

#include <utility>

namespace morvane {

void RankingRace::OnFrame() {
  if (rankingInitialized && !frozen && comunication.Due(Now())) Refresh();
  if (raceManager.endRace && !std::exchange(podiumFilled, true)) FillPodium();
}

void RankingRace::Refresh() {
  zombies = scene.All<Racer>();
  // Compare puts the shortest distance first, so is_gt turns the order round; ties stay as All
  // listed them.
  std::ranges::stable_sort(zombies, [](Racer* a, Racer* b) { return std::is_gt(sort::Compare(*a, *b)); });
  WriteRows();
}

// The records are up to a second old and rounded, which would not do for a close finish.
void RankingRace::Freeze() {
  if (std::exchange(frozen, true)) return;
  zombies = scene.All<Racer>();
  for (Racer* racer : zombies) racer->UpdatePosition();
  std::ranges::stable_sort(zombies, std::greater(), &Racer::posX);
  WriteRows();
}

void RankingRace::WriteRows() {
  records.clear();
  for (std::size_t place = 0; place < std::min(rowCount, zombies.size()); ++place) {
    const UIVariables& record = records.emplace_back(zombies[place]->uIVariables);
    const std::string number = std::to_string(place + 1);
    auto& row = scene.Get<Text>("ranking" + number);
    row.text = number + "." + record.zombieNameUI;
    row.color = record.zombieColorUI;
  }
}

void RankingRace::FillPodium() {
  // Changes nothing if a crossing has settled the order already; otherwise it fills the records
  // read below.
  Freeze();
  for (std::size_t place = 0; place < std::min(podiumPlaces, records.size()); ++place) {
    const UIVariables& record = records[place];
    const std::string number = std::to_string(place + 1);
    auto& picture = scene.Get<Image>("endPodium" + number);
    if (record.zombieSprite) picture.SetSprite(record.zombieSprite->name);
    picture.color = record.zombieColorUI;
    scene.Get<Text>("podiumName" + number).text = record.zombieNameUI;
  }
  // ZombiePlayer::OnStep waits for this flag. The list must not be empty here.
  win = zombies.front()->isPlayer;
}

}  // namespace morvane
