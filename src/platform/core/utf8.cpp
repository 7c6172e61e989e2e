/*
 * Converts between UTF-8 and code points. Decoding drops a malformed sequence and resumes at the
 * first byte it has not consumed; encoding expects valid code points.
 */
#include "platform/core/utf8.h"

#include <array>
#include <bit>

namespace morvane {
namespace {

/// The first character that needs two, three and four bytes.
constexpr std::array<char32_t, 3> firstOfLength{0x80, 0x800, 0x10000};

// The range 0xd800 to 0xdfff is reserved for UTF-16 surrogates, which are not characters.
bool IsCharacter(char32_t c) { return c <= 0x10ffff && (c < 0xd800 || c > 0xdfff); }

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string result;
  for (std::size_t at = 0; at < text.size();) {
    const auto lead = static_cast<unsigned char>(text[at++]);
    // The leading one bits give the length: 0xe2 gives 3. ASCII gives 0, and a stray continuation
    // byte gives 1 and is skipped.
    const int length = std::countl_one(lead);
    if (length == 0) result += lead;
    if (length < 2 || length > 4) continue;

    char32_t c = lead & (0x7f >> length);
    int read = 1;
    for (; read < length && at < text.size() && (text[at] & 0xc0) == 0x80; ++read)
      c = c << 6 | (text[at++] & 0x3f);
    // The minimum rejects overlong forms: 0xc0 0x80 decodes to 0, which needs just one byte.
    if (read == length && c >= firstOfLength[length - 2] && IsCharacter(c)) result += c;
  }
  return result;
}

std::string EncodeUtf8(std::u32string_view text) {
  std::string result;
  for (const char32_t c : text) {
    int trailing = 0;
    for (const char32_t first : firstOfLength) trailing += c >= first ? 1 : 0;
    // The cast below keeps the low byte. For 0x20ac, trailing is 2, the shift gives 0x3fe0, and
    // with the top bits 2 the byte becomes 0xe2.
    const unsigned lead = trailing == 0 ? 0 : 0xff80U >> trailing;
    result += static_cast<char>(lead | c >> 6 * trailing);
    while (trailing-- > 0) result += static_cast<char>(0x80 | (c >> 6 * trailing & 0x3f));
  }
  return result;
}

}  // namespace morvane
