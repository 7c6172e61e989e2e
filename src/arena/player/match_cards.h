#pragma once

#include "arena/map_flags.h"
#include "frontend/cards/card_progress.h"
#include "shared/teams.h"

namespace morvane {

/// Which cards each event of a match advances.
class MatchCards {
 public:
  MatchCards(CardProgress progress, const MapFlags& map, bool girl)
      : progress(std::move(progress)), map(map), girl(girl) {}

  struct Meal {
    /// Of this life, with this one.
    int kills;
    int victimLevel;
    /// The victim's team, if it was eaten in the super state.
    std::optional<Team> superVictim;
  };
  void OnMeal(const Meal& meal);
  void OnLevelUp(int level);
  void OnScore(int score);
  /// Once a match has lasted long enough to count as played.
  void OnMatchPlayed();

  void OnNewLife();
  void OnContinue() { add11OnlyOneTime = false; }
  void OnDeath() { progress.ResetProgress(18); }
  void OnEaten() { Advance({17}); }
  void OnExplosion() { AdvanceOncePerLife(11); }
  void OnBitten();
  void OnPurpleBeastMeal();

  void OnBarrel() { Advance({14, 75}); }
  void OnFire() { Advance({39}); }
  void OnJelly();
  void OnFrozen() { Advance({12}); }
  void OnStorm() { Advance({16}); }
  void OnGoal() { Advance({10}); }
  void OnSeagull() { Advance({59, 65}); }
  void OnSnowman(bool alreadyYeti) { alreadyYeti ? Advance({61}) : Advance({61, 67}); }
  void OnCannonKill() { Advance({60, 66}); }
  void TestCard58() { Advance({58}); }
  void TestCard64() { Advance({64}); }

 private:
  void Advance(std::initializer_list<int> cards);
  void AdvanceOncePerLife(int card);

  CardProgress progress;
  MapFlags map;
  bool girl;
  bool add11OnlyOneTime = false;
};

}  // namespace morvane
