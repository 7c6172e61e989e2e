#pragma once

#include <string_view>

#include "platform/animation/animator.h"

namespace morvane {

/// The moonlit graveyard behind the title and the start menu. Gives the animator of its fog.
Animator& AddNight(Object& parent, std::string_view fogController);

}  // namespace morvane
