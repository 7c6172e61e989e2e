/*
 * Looks the provider up by its base type, and adds a local one on a new object when none is found.
 */
#include "frontend/services/game_services.h"

#include "frontend/services/local_game_services.h"
#include "platform/game.h"

namespace morvane {

GameServices& GameServices::Of(Game& game) {
  Scene& lasting = game.LastingScene();
  if (auto* provider = lasting.Find<GameServices>()) return *provider;
  return lasting.Create("GameServices").Add<LocalGameServices>();
}

}  // namespace morvane
