#pragma once

#include "platform/store.h"

namespace morvane {

/// What is remembered of the player across matches: meals, deaths, the skill that follows from them, and
/// whether to ask for a rating.
class PlayerRecord {
 public:
  explicit PlayerRecord(Store& store);

  void CountKill();
  void CountDeath();
  /// True if the rating prompt is now due.
  bool CountContinue();

  void LoadRated();
  void SaveRated();
  void LoadRateCounter();
  void SaveRateCounter();

 private:
  void SaveSkillRate();

  Store& store;
  int gameKills, gameDeads;
  int rated = 0, rateCounter = 0;
};

}  // namespace morvane
