/*
 * Edits one line of text by whole characters and shows it in a label, with a blinking caret while
 * focused or the placeholder while blank.
 */
#include "platform/ui/input_field.h"

#include "platform/core/utf8.h"

namespace morvane {

InputField::InputField(Object& object, Text& label, std::string placeholder, std::size_t mostCharacters)
    : PointerHandler(object),
      label(label),
      placeholder(std::move(placeholder)),
      mostCharacters(mostCharacters) {}

void InputField::SetValue(std::string_view text) {
  std::u32string characters = DecodeUtf8(text);
  // Drops line breaks and tabs along with the other control characters. This comes before the cut,
  // so they do not use up the allowed length.
  std::erase_if(characters, [](char32_t c) { return c < 0x20 || (c >= 0x7f && c < 0xa0); });
  value = EncodeUtf8(characters.substr(0, mostCharacters));
  if (onValueChanged) onValueChanged();
}

void InputField::Backspace() {
  // Decoded first, so that a character of several bytes goes as a whole.
  std::u32string characters = DecodeUtf8(value);
  if (!characters.empty()) characters.pop_back();
  SetValue(EncodeUtf8(characters));
}

void InputField::OnFrame() {
  const bool focused = game.input.focus.Get() == this;
  const bool hinting = !focused && value.find_first_not_of(' ') == std::string::npos;
  // In each 1.2 seconds the caret shows for 0.7 and is a space for the rest.
  const char* caret = !focused ? "" : std::fmod(Now().count(), 1.2) < 0.7 ? "|" : " ";
  label.text = hinting ? placeholder : value + caret;
  label.color.a = hinting ? 0.6f : 1;
}

}  // namespace morvane
