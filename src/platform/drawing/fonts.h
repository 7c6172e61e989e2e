#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string_view>

#include "platform/core/cache.h"
#include "platform/drawing/draw_list.h"

namespace morvane {

enum class Typeface { Words, Title };
enum class Align { Left, Centre, Right };

struct TextStyle {
  float size = 28;
  Color color{};
  Align align = Align::Centre;
  Typeface face = Typeface::Words;
  /// Breaks lines at the box's width. A newline always breaks.
  bool wrap = false;
};

class GlyphSheet;

/// Draws outlined UTF-8 text from sheets of glyphs, each rasterised once.
class Fonts {
 public:
  Fonts(std::filesystem::path folder, Cache& cache);
  ~Fonts();

  /// The text is centred in the box's height (y down), and shrinks to fit a box that has a width.
  void Draw(DrawList& list, std::string_view text, const TextStyle& style, const Rect& box,
            const Affine& toScreen);

 private:
  struct Line {
    std::u32string_view text;
    float width;
  };
  std::vector<Line> Break(std::u32string_view text, Typeface face, float widest);
  GlyphSheet& Sheet(Typeface face, int pixels);

  std::filesystem::path folder;
  Cache& cache;
  std::map<std::pair<Typeface, int>, std::unique_ptr<GlyphSheet>> sheets;
};

}  // namespace morvane
