#pragma once

#include "platform/game.h"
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
/// as high as it is from 0.86 to 0.986 of the way up a canvas `Game::canvasHeight` high, so that a tall
/// window does not stretch it.
inline constexpr Placement optionsCorner = [] {
  constexpr float bottom = 0.86f * Game::canvasHeight, top = 0.9861482f * Game::canvasHeight;
  return Placement{{0.017f, 1}, {0.089f, 1}, {0, (bottom + top) / 2 - Game::canvasHeight}, {0, top - bottom}};
}();

}  // namespace morvane
