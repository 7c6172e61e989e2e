#pragma once

#include <deque>
#include <filesystem>
#include <memory>
#include <unordered_map>

#include "platform/drawing/sprite.h"

namespace morvane {

/// The glyphs of one font at one size, rasterised as they are needed. Measures are in ems, y down from the
/// baseline.
class GlyphSheet {
 public:
  struct Image {
    Texture* texture = nullptr;
    Rect uv, box;
  };
  struct Glyph {
    Image outline, fill;
  };

  /// Characters that the first font lacks come from the second.
  GlyphSheet(const std::filesystem::path& font, const std::filesystem::path& fallback, int pixels);
  ~GlyphSheet();

  float Advance(char32_t character);
  const Glyph& Get(char32_t character);
  int PageSide() const;

 private:
  struct Font;
  Font& FontFor(char32_t character);
  Image Rasterise(char32_t character, int outline);

  int pixels;
  std::unique_ptr<Font> font, fallback;
  std::unordered_map<char32_t, float> advances;
  std::unordered_map<char32_t, Glyph> glyphs;
  std::deque<Texture> pages;
  int penX = 0, penY = 0, rowHeight = 0;
};

}  // namespace morvane
