#pragma once

#include <functional>
#include <string>

#include "platform/ui/input.h"
#include "platform/ui/text.h"

namespace morvane {

/// One line of typing, shown in a label. A tap gives it the focus.
class InputField : public PointerHandler {
 public:
  InputField(Object& object, Text& label, std::string placeholder, std::size_t mostCharacters);

  const std::string& Value() const { return value; }
  /// Drops invalid bytes, control characters and whatever does not fit.
  void SetValue(std::string_view text);
  void Type(std::string_view text) { SetValue(value + std::string(text)); }
  void Backspace();

  void OnPointerDown(const Pointer& /*pointer*/) override { game.input.focus = *this; }
  void OnFrame() override;

  std::function<void()> onValueChanged;

 private:
  Text& label;
  std::string placeholder, value;
  std::size_t mostCharacters;
};

}  // namespace morvane
