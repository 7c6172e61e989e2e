#pragma once

#include <vector>

#include "platform/game.h"

namespace morvane {

/// Every scene of the game, by build index.
std::vector<SceneRecipe> SceneList();

}  // namespace morvane
