/*
 * Adds points to the real score at once, while the shown figure climbs towards it step by step.
 */
#include "shared/zombie/score_count_up.h"

#include "shared/effects.h"

namespace morvane {

void ScoreCountUp::AddZombiePoints(int points, Color labelColor) {
  updatingScore = true;
  zombie.zombieScore += points;
  SpawnScoreLabel(scene, zombie.figure.zombieNameText.object.Position() + Vec2{0, 1}, points, labelColor);
}

void ScoreCountUp::ResetScore() {
  zombie.zombieScore = zombieUpdatingScore = 0;
  show(0, false);
}

void ScoreCountUp::UpdateZombieScore() {
  // After the step from 2 to 3 meets a score of 3, one more step finds this false and reports 3 as
  // no longer climbing.
  updatingScore = zombieUpdatingScore < zombie.zombieScore;
  if (updatingScore) ++zombieUpdatingScore;
  show(zombieUpdatingScore, updatingScore);
}

}  // namespace morvane
