#include "frontend/dialog.h"

#include <algorithm>

#include "shared/widgets.h"

namespace morvane {

Dialog AddDialog(Object& parent, const std::string& name, std::string title, Vec2 size,
                 std::string closeName) {
  Object& veil = AddVeil(parent, name);
  Object& panel = AddImage(veil, name + "Panel", "ui/panel", Placement::Centred({0, -20}, size)).object;
  const Vec2 bannerSize{std::min(600.0f, size.x - 200), 100};
  Object& banner =
      AddImage(panel, name + "Banner", "ui/banner", Placement::At(anchor::top, {0, -2}, bannerSize)).object;
  AddText(banner, name + "Title", std::move(title), {{0, 0.24f}, {1, 0.92f}, {}, {-120, 0}},
          {.size = 40, .face = Typeface::Title});
  Button& close = AddIconButton(panel, std::move(closeName), "ui/roundRed", "ui/iconClose",
                                Placement::At(anchor::topRight, {-28, -16}, {84, 84}));
  return {veil, panel, close};
}

}  // namespace morvane
