#pragma once

#include <string_view>
#include <vector>

#include "platform/core/scene.h"

namespace morvane {

struct AutopilotMove {
  Vec2 axes{};
  /// Pressed if they can be reached.
  std::vector<std::string_view> buttons{};
};

/// What a fair player would do now, in whichever mode the scene is.
AutopilotMove Autopilot(Scene& scene);

}  // namespace morvane
