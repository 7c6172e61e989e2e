#pragma once

#include <functional>
#include <string_view>

#include "arena/menu/morvane_manager.h"

namespace morvane {

/// Builds all that is seen over an arena, and the object "GameManager" that runs it. `place` names the
/// backdrop and the ambience, as "Graves" does; `onPlay` starts the match, once. The scene must already have
/// the sounds "GameMusic" and "LightningSound".
MorvaneManager& BuildMatchInterface(Scene& scene, const MapFlags& map, std::string_view place,
                                    std::function<void()> onPlay);

}  // namespace morvane
