/*
 * Lays a backdrop, three bats and the fog under the parent, in that order, so the fog drifts in
 * front, and returns the fog's animator for the caller to use.
 */
#include "scenes/front_end/night.h"

#include <array>

#include "shared/widgets.h"

namespace morvane {

Animator& AddNight(Object& parent, std::string_view fogController) {
  AddImage(parent, "backdrop", "menu/backdrop", Placement::Fill(), Image::Fit::Cover);
  constexpr std::array<Rect, 3> bats{Rect::Around({410, 255}, {76, 52}), Rect::Around({352, 300}, {48, 33}),
                                     Rect::Around({-400, 270}, {60, 41})};
  // Grows with each bat, to 0.7, 1.4 and then 2.1 seconds.
  Seconds headStart{};
  for (const Rect& bat : bats) {
    headStart += 0.7s;  // so that they do not flap in step
    AddAnimation(parent, "bat", "menu/bat", "batFlutter", Placement::Centred(bat.Centre(), bat.Size()))
        .Skip(headStart);
  }
  return AddAnimation(parent, "fog", "menu/fog", fogController,
                      Placement::At(anchor::bottom, {0, 120}, {1680, 180}));
}

}  // namespace morvane
