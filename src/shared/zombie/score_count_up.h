#pragma once

#include <functional>

#include "shared/zombie/zombie.h"

namespace morvane {

/// The score that the player is shown, which climbs by one in each step until it meets the real one.
class ScoreCountUp : public Component {
 public:
  /// `show` is given the figure, and whether it is still climbing.
  ScoreCountUp(Object& object, Zombie& zombie, std::function<void(int score, bool climbing)> show)
      : Component(object), zombie(zombie), show(std::move(show)) {}

  /// Adds to the zombie's score, with a label over its head.
  void AddZombiePoints(int points, Color labelColor);
  void ResetScore();
  void UpdateZombieScore();

  void OnStep() override {
    if (updatingScore) UpdateZombieScore();
  }

 private:
  Zombie& zombie;
  std::function<void(int, bool)> show;
  int zombieUpdatingScore = 0;
  bool updatingScore = false;
};

}  // namespace morvane
