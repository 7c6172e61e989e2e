/*
 * Sets up the map, spawns the crowd once, and counts down to the map's event again and again.
 * OnStart must run before SpawnZombiePlayer, which relies on the shuffled names and the stored
 * skill rate. From then on OnFrame runs the clock, shows the last seconds, raises the event flags
 * and books the reset that refills the clock.
 */
#include "arena/sp_manager.h"

#include <utility>

#include "arena/ranking_match_sp.h"
#include "shared/bot_names.h"
#include "shared/shuffle.h"
#include "shared/store_keys.h"
#include "shared/zombie/zombie.h"

namespace morvane {
namespace {

constexpr int mostRivals = 65;
constexpr Vec2 centreSpot{67, -136};

}  // namespace

SPManager::SPManager(Object& object, const MapFlags& flags)
    : Component(object),
      MapFlags(flags),
      gameMusic(scene.Get<AudioSource>("GameMusic")),
      stormCountDownText(scene.Get<Text>("stormCountDownText")),
      botsNames(LoadBotNames(game.assets, mostRivals)) {
  stormCountDownText.enabled = false;
}

void SPManager::OnStart() {
  CallAfter(1s, &SPManager::GenerateTerrain);
  botsNames = ShuffleList(botsNames, game.random);
  if (HasFootball()) SpawnBall();
  skillRatePlayer = game.store.Get(keys::skillRate);
}

void SPManager::GenerateTerrain() { terrain(scene, {}); }

void SPManager::SpawnBall() { ball(scene, {}); }

int SPManager::RivalCount() const {
  // A rate of 5 gives 40 rivals, 6 gives 60, and 11 gives mostRivals, which is also the number of
  // names asked for.
  if (skillRatePlayer <= 2) return 30;
  if (skillRatePlayer <= 5) return 40;
  return skillRatePlayer <= 10 ? 60 : mostRivals;
}

void SPManager::SpawnZombiePlayer() {
  // The exchange returns the old value, so only the first call gets past this line.
  if (std::exchange(startGame, true)) return;
  zombiePlayer(scene, centreSpot);
  SpawnZombiesAI(RivalCount());
  scene.Get<RankingMatchSP>().rankingInitialized = true;
  PlayGameMusic();
  if (rocksMap) dino(scene, centreSpot);
  if (templesMap) {
    shaman1(scene, centreSpot);
    shaman2(scene, {17, -100});
  }
}

void SPManager::SpawnZombiesAI(int count) {
  // Names go out from the front of the shuffled list, and at() throws if count exceeds its length.
  for (int k = 0; k < count; ++k) zombieAI(scene, centreSpot).Get<Zombie>().zombieName = botsNames.at(k);
}

void SPManager::OnFrame() {
  if (!startGame) return;
  currentStormTime -= game.FrameTime();
  if (currentStormTime > 5s) return;
  stormCountDownText.enabled = currentStormTime > 1s;
  stormCountDownText.text = std::to_string(std::lround(currentStormTime.count()));
  if (currentStormTime > 1s) return;
  // Every frame of the last second asks for a reset, so the next cycle starts from the last of them.
  RaiseFlags();
  CallAfter(1s, &SPManager::ResetStorm);
}

void SPManager::RaiseFlags() {
  // The temples map raises this as well as its own flag.
  stormIsActive = !candyMap && !rocksMap && !piratesMap;
  jelly = candyMap;
  fireBalls = rocksMap;
  piratesEvent = piratesMap;
  templesEvent = templesMap;
}

void SPManager::ResetStorm() {
  stormCountDownText.enabled = false;
  piratesEvent = templesEvent = stormIsActive = false;
  currentStormTime = stormTime;
}

}  // namespace morvane
