#pragma once

#include <string>

#include "platform/core/object.h"
#include "platform/ui/button.h"

namespace morvane {

/// A titled panel over a veil, with a button in its corner that is yet to be bound.
struct Dialog {
  Object& veil;
  Object& panel;
  Button& close;
};

Dialog AddDialog(Object& parent, const std::string& name, std::string title, Vec2 size,
                 std::string closeName);

}  // namespace morvane
