/*
 * Runs a race from its first call to its end screen. RaceManagerStart creates the player and
 * queues the delayed calls; OnStep then advances the start and end countdowns, each behind its own
 * flag. The first computer racer to finish sets off the end countdown, while a player who finishes
 * ends the race directly. Both ways meet in ActivateEndRaceEnd, whose endRace flag stops the timer
 * here and is polled by RankingRace.
 */
#include "race/race_manager.h"

#include "race/game_manager_race.h"
#include "race/racers/zombie_player.h"
#include "race/racers/zombie_player_ai.h"
#include "shared/bot_names.h"
#include "shared/shuffle.h"

namespace morvane {
namespace {

constexpr Seconds timeToStart = 10s;
constexpr int batchSize = 10;
constexpr int stepsPerFigure = 60;
constexpr std::array<std::string_view, 7> startFigures{"5", "4", "4", "3", "2", "1", "GO"};
constexpr int endCountRunsOut = -161;

// It rests on 26 for a while, and so takes longer than its figures say.
int EndFigure(int count) {
  // Count 1799 gives 30 and 1559 gives 26. The second term then holds 26 down to 1340, gives 25 at
  // 1339 and reaches 1 at -160, the last count shown.
  const int sinceStart = (1799 - count) / stepsPerFigure,
            untilEnd = (count - endCountRunsOut - 1) / stepsPerFigure;
  return std::max(30 - sinceStart, std::min(26, untilEnd + 1));
}

}  // namespace

RaceManager::RaceManager(Object& object, Course& course, TimerRace& timer)
    : Component(object),
      course(course),
      timer(timer),
      raceStartCount(scene.Get<Text>("raceStartCount")),
      endRaceCounter(scene.Get<Text>("endRaceCounter")),
      endCountdown(scene.Get("endCountdown")),
      botsNames(LoadBotNames(game.assets, computerRacers)) {}

void RaceManager::RaceManagerStart() {
  // The batches take names by index, so the list must be in its final order before they run.
  botsNames = ShuffleList(botsNames, game.random);
  CallAfter(timeToStart, &RaceManager::StartTimer);
  course.GenerateStart();
  GeneratePlayer();
  course.Build();
  game.timeScale = raceTimeScale;
}

void RaceManager::GeneratePlayer() {
  player = &ZombiePlayer::Create(scene);
  // With 39 racers and ten to a batch, batches 0 to 3 arrive after 1, 2, 3 and 4 seconds, the last
  // with nine.
  for (int batch = 0; batch * batchSize < computerRacers; ++batch)
    CallAfter(Seconds(batch + 1), &RaceManager::GenerateAIPlayers, batch);
  CallAfter(2s, &RaceManager::RaceStartCount);
  CallAfter(timeToStart, &RaceManager::StartRace);
}

void RaceManager::GenerateAIPlayers(int batch) {
  for (int racer = batch * batchSize; racer < std::min((batch + 1) * batchSize, computerRacers); ++racer)
    ZombiePlayerAI::Create(scene).zombieName = botsNames[racer];
}

void RaceManager::OnStep() {
  if (endRace) timer.timerBool = false;
  if (startCountActivated) RaceStartCount();
  if (endCountActivated) RaceEndCount();
}

void RaceManager::RaceStartCount() {
  // The first call makes the count 359 and the figure 0. At count -61 the figure is 7, past the
  // table, which hides the text.
  const std::size_t figure = (359 - --startCountTime) / stepsPerFigure;
  startCountActivated = figure < startFigures.size();
  Show(raceStartCount.object, startCountActivated);
  // Acts once per change of text, so the two fours in a row show as one long 4 with a single beep.
  if (!startCountActivated || raceStartCount.text == startFigures[figure]) return;
  raceStartCount.text = startFigures[figure];
  raceStartCount.object.Get<Animator>().Rebind();
  scene.Get<AudioSource>(figure + 1 < startFigures.size() ? "CountdownBeep" : "CountdownGo").Play();
}

void RaceManager::ActiveEndRaceAI() {
  endRaceAI = true;
  if (!endCountActivated && !endRace) ActivateRaceEndCounter();
}

void RaceManager::ActivateRaceEndCounter() {
  endCountActivated = true;
  Show(endCountdown);
}

void RaceManager::RaceEndCount() {
  if (--endCountTime > endCountRunsOut) endRaceCounter.text = std::to_string(EndFigure(endCountTime));
  // The count goes on below this value, so the equality lets this ending run only once.
  if (endCountTime != endCountRunsOut) return;
  Hide(endCountdown);
  player->SetMoving(false);
  ActivateEndRaceEnd();
}

void RaceManager::ActivateEndRace() {
  ActivateEndRaceEnd();
  for (const char* sound : {"endRaceSound1", "endRaceMusic"}) scene.Get<AudioSource>(sound).Play();
}

void RaceManager::ActivateEndRaceEnd() {
  endRace = true;
  auto& gameManagerRace = scene.Get<GameManagerRace>("GameManagerRace");
  gameManagerRace.DissbleRaceAmbientSounds();
  Show(scene.Get("endRaceImage"));
  for (const char* show : {"endRaceImage", "fireWorks", "ballons"}) scene.Get<Animator>(show).enabled = true;
  gameManagerRace.ActiveEndButton();
}

}  // namespace morvane
