/*
 * Lays text out in ems and draws it as quads, all outlines before all fills. Draw breaks the lines
 * with the measuring sheet, shrinks them to the box, then picks the sheet that suits their size on
 * the screen. Sheets are made on first use and registered with the cache, along with a callback
 * that frees them.
 */
#include "platform/drawing/fonts.h"

#include <limits>

#include "platform/core/utf8.h"
#include "platform/drawing/glyph_sheet.h"

namespace morvane {
namespace {

constexpr std::array sheetSizes{20, 28, 40, 56, 80, 112};
/// Text is always measured at one size, so that it breaks alike on every screen.
constexpr int measuringSize = 112;
// In ems.
constexpr float lineHeight = 1.18f, baselineBelowMiddle = 0.35f, tracking = 0.015f;

}  // namespace

Fonts::Fonts(std::filesystem::path folder, Cache& cache) : folder(std::move(folder)), cache(cache) {}
Fonts::~Fonts() = default;

GlyphSheet& Fonts::Sheet(Typeface face, int pixels) {
  // The cache's callback keeps this reference: a std::map does not move its entries, and a freed
  // sheet leaves an empty one that the next call fills again.
  auto& sheet = sheets[{face, pixels}];
  if (!sheet) {
    const auto title = folder / "ReggaeOne-Regular.ttf";
    sheet = std::make_unique<GlyphSheet>(face == Typeface::Title ? title : folder / "Dosis-ExtraBold.otf",
                                         title, pixels);
    cache.Add(sheet.get(), std::int64_t{4} * sheet->PageSide() * sheet->PageSide(),
              [&sheet] { sheet.reset(); });
  }
  cache.Hold(sheet.get());
  return *sheet;
}

std::vector<Fonts::Line> Fonts::Break(std::u32string_view text, Typeface face, float widest) {
  GlyphSheet& measure = Sheet(face, measuringSize);
  std::vector<Line> lines;
  while (!text.empty()) {
    Line line{{}, 0};
    float width = 0;
    for (std::size_t at = 0; at <= text.size(); ++at) {
      const bool ends = at == text.size() || text[at] == '\n';
      if (ends || text[at] == ' ') {
        // Each space or line end that still fits moves the break further on. A first word is taken
        // even when it is too wide, as there is nowhere earlier to break.
        if (width > widest && !line.text.empty()) break;
        line = {text.substr(0, at), width};
      }
      if (ends) break;
      width += measure.Advance(text[at]) + tracking;
    }
    lines.push_back(line);
    // The extra one drops the space or newline at the break; the last line has none, hence the
    // min. A trailing newline adds no empty line.
    text.remove_prefix(std::min(line.text.size() + 1, text.size()));
  }
  return lines;
}

void Fonts::Draw(DrawList& list, std::string_view text, const TextStyle& style, const Rect& box,
                 const Affine& toScreen) {
  const std::u32string characters = DecodeUtf8(text);
  if (characters.empty() || style.color.a <= 0) return;

  const Vec2 room = box.Size();
  float size = style.size;
  auto lines = Break(characters, style.face, style.wrap ? room.x / size : std::numeric_limits<float>::max());
  // Three lines at size 28 need 3 * 1.18 * 28 = 99 units. In a box 90 high the size falls to 26.3
  // and then 24.7, where they need 87.6.
  while (style.wrap && lines.size() > 1 && static_cast<float>(lines.size()) * lineHeight * size > room.y) {
    size *= 0.94f;
    lines = Break(characters, style.face, room.x / size);
  }
  if (room.x > 0) size = std::min(size, room.x / std::ranges::max(lines, {}, &Line::width).width);

  // Ending the search one short makes 112 the choice for anything larger. A size of 57 on the
  // screen looks for 55.9 and gets 56.
  const auto* sheetSize =
      std::lower_bound(sheetSizes.begin(), sheetSizes.end() - 1, size * toScreen.Magnification() * 0.98f);
  GlyphSheet& sheet = Sheet(style.face, *sheetSize);
  GlyphSheet& measure = Sheet(style.face, measuringSize);
  const float along = style.align == Align::Left ? 0 : style.align == Align::Centre ? 0.5f : 1;
  const Affine fromEms = toScreen * Affine::Move(box.At({along, 0.5f})) * Affine::Scale({size, size});

  const auto pass = [&](GlyphSheet::Image GlyphSheet::Glyph::*layer, Color color) {
    // Centres the block: two lines have their baselines at -0.24 and 0.94.
    float y = baselineBelowMiddle - static_cast<float>(lines.size() - 1) * lineHeight / 2;
    for (const Line& line : lines) {
      float x = -line.width * along;
      for (const char32_t character : line.text) {
        const GlyphSheet::Image& image = sheet.Get(character).*layer;
        if (image.texture)
          list.AddQuad(image.texture, image.uv, image.box, fromEms * Affine::Move({x, y}), color);
        // Advances come from the measuring sheet, as in Break, so that the drawn line is as wide
        // as the measured one.
        x += measure.Advance(character) + tracking;
      }
      y += lineHeight;
    }
  };
  // The squared alpha fades the outline sooner than the fill: at 0.5 it is down to 0.25.
  pass(&GlyphSheet::Glyph::outline, colors::ink.Faded(style.color.a * style.color.a));
  pass(&GlyphSheet::Glyph::fill, style.color);
}

}  // namespace morvane
