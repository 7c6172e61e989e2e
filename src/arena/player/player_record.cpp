#include "arena/player/player_record.h"

#include <algorithm>
#include <limits>

#include "shared/store_keys.h"

namespace morvane {
namespace {

int OneMore(int count) { return std::min(count, std::numeric_limits<int>::max() - 1) + 1; }

}  // namespace

PlayerRecord::PlayerRecord(Store& store)
    : store(store),
      gameKills(std::max(store.Get(keys::gameKills), 0)),
      gameDeads(std::max(store.Get(keys::gameDeads), 0)) {
  LoadRated();
}

void PlayerRecord::CountKill() {
  store.Set(keys::gameKills, gameKills = OneMore(gameKills));
  SaveSkillRate();
}

void PlayerRecord::CountDeath() {
  store.Set(keys::gameDeads, gameDeads = OneMore(gameDeads));
  SaveSkillRate();
}

// A losing streak is forgiven, so that it need not be made up for before the skill can rise.
void PlayerRecord::SaveSkillRate() {
  if (gameKills < gameDeads) gameKills = gameDeads = 0;
  store.Set(keys::skillRate, gameKills - gameDeads);
}

bool PlayerRecord::CountContinue() {
  LoadRated();  // the prompt stores its answer as it shows, and should not ask twice in one match
  LoadRateCounter();
  rateCounter = OneMore(rateCounter);
  SaveRateCounter();
  return rated == 0 && rateCounter > 3;
}

void PlayerRecord::LoadRated() { rated = store.Get(keys::rated); }
void PlayerRecord::SaveRated() { store.Set(keys::rated, 1); }
void PlayerRecord::LoadRateCounter() { rateCounter = store.Get(keys::rateCounter); }
void PlayerRecord::SaveRateCounter() { store.Set(keys::rateCounter, rateCounter); }

}  // namespace morvane
