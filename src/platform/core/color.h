/*
 * Holds colours as four floats and blends or fades them without clamping.
 */
#pragma once

#include <cstdint>

namespace morvane {

struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  /// From 0xRRGGBB.
  static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
    // For 0xffcb3a, a shift of 8 leaves 0xcb, so green is 203 / 255, about 0.8.
    const auto channel = [rgb](int shift) { return static_cast<float>(rgb >> shift & 0xff) / 255; };
    return {channel(16), channel(8), channel(0), alpha};
  }

  // Compares the squared distance, so colours within 0.00001 of each other are equal and small
  // rounding does not matter.
  constexpr bool operator==(const Color& c) const {
    return (r - c.r) * (r - c.r) + (g - c.g) * (g - c.g) + (b - c.b) * (b - c.b) + (a - c.a) * (a - c.a) <
           1e-10f;
  }
  constexpr Color Faded(float by) const { return {r, g, b, a * by}; }
  constexpr Color Towards(Color c, float t) const {
    return {r + (c.r - r) * t, g + (c.g - g) * t, b + (c.b - b) * t, a + (c.a - a) * t};
  }
};

namespace colors {
inline constexpr Color white{1, 1, 1, 1};
inline constexpr Color clear{0, 0, 0, 0};
inline constexpr Color ink = Color::Hex(0x17121f);
inline constexpr Color gold = Color::Hex(0xffcb3a);
}  // namespace colors

}  // namespace morvane
