#pragma once

#include "shared/widgets.h"

// The widgets that HudCore drives. None of them takes a touch.

namespace morvane {

/// The vignette and "Effects", which belong under everything else.
void AddScreenEffects(Object& parent);
/// "ScoreUI" at the top; "KillsCounter" and "KillsText" in the group "kills", beside the options button; and
/// "HandsCycle" below that button.
void AddCounters(Object& parent);
/// The rows "ranking1" to "ranking10", on a board in the top right corner.
void AddRanking(Object& hud);
/// "CardGotten" at the right edge, and its sounds.
void AddCardPopUp(Object& parent);

/// Where the options button sits during play: in the top left corner, as wide as a share of the screen, and
/// with a fixed height and margin in interface units, so that a tall window does not stretch it.
inline constexpr Placement optionsCorner = [] {
  constexpr float height = 90.8f, margin = 10;
  return Placement{{0.017f, 1}, {0.089f, 1}, {0, -margin - height / 2}, {0, height}};
}();

}  // namespace morvane
