/*
 * Forwards a scene's button calls to the lasting manager, whose flag lets the services be
 * activated once, however many panels are made.
 */
#pragma once

#include "frontend/services/game_services_manager.h"

namespace morvane {

/// Activates the game services for its scene's buttons.
class GameServicesPanel : public Component {
 public:
  explicit GameServicesPanel(Object& object) : Component(object) { facade.ActivateServices(); }

  void LoginAccount() { facade.LogInGoogleAccount(); }
  void OpenLeaderBoards() { facade.ShowLeaderBoardUI(); }
  void ShowAchievements() { facade.ShowAchievementsUI(); }

 private:
  // Set before the constructor's body runs, which already uses it.
  GameServicesManager& facade = GameServicesManager::Instance(game);
};

}  // namespace morvane
