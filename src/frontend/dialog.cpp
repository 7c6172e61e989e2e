/*
 * Builds a veil on the parent, a titled panel on the veil and a close button in the panel's top
 * right corner. The panel is named after the veil: "options" gives "optionsPanel".
 */
#include "frontend/dialog.h"

#include "shared/widgets.h"

namespace morvane {

Dialog AddDialog(Object& parent, const std::string& name, std::string title, Vec2 size,
                 std::string closeName) {
  Object& veil = AddVeil(parent, name);
  Object& panel = AddTitledPanel(veil, name + "Panel", std::move(title), Placement::Centred({0, -20}, size));
  Button& close = AddIconButton(panel, std::move(closeName), "ui/roundRed", "ui/iconClose",
                                Placement::At(anchor::topRight, {-28, -16}, {84, 84}));
  return {veil, panel, close};
}

}  // namespace morvane
