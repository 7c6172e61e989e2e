#pragma once

#include <string>
#include <vector>

#include "race/course/course.h"
#include "race/timer_race.h"
#include "shared/widgets.h"

namespace morvane {

class ZombiePlayer;

inline constexpr float raceTimeScale = 1.45f;

/// Runs a race from Play to the podium: the racers' arrival, the start, both countdowns and the end.
class RaceManager : public Component {
 public:
  static constexpr int computerRacers = 39;

  RaceManager(Object& object, Course& course, TimerRace& timer);

  void RaceManagerStart();
  /// A computer racer has finished. The first one starts the end countdown.
  void ActiveEndRaceAI();
  /// Ends the race with a fanfare, for a player who has finished.
  void ActivateEndRace();
  void ActivateEndRaceEnd();

  void OnStep() override;

  Course& course;
  /// Null until Play.
  ZombiePlayer* player = nullptr;
  bool endRaceAI = false, endRace = false;

 private:
  void GeneratePlayer();
  void GenerateAIPlayers(int batch);
  void StartTimer() { timer.InitTime(); }
  void StartRace() { course.Open(); }

  void RaceStartCount();
  void ActivateRaceEndCounter();
  void RaceEndCount();

  TimerRace& timer;
  Text& raceStartCount;
  Text& endRaceCounter;
  /// The counter with its caption.
  Object& endCountdown;
  std::vector<std::string> botsNames;
  bool startCountActivated = false, endCountActivated = false;
  /// Both count physics steps down, and on below zero.
  int startCountTime = 360, endCountTime = 1800;
};

}  // namespace morvane
