/*
 * Rasterises glyphs with SDL_ttf and packs them in rows on square pages. Get and Advance remember
 * their results by character, so each is worked out once in a sheet's life. The images that Get
 * returns point into the pages, which stay in place until the sheet is destroyed.
 */
#include "platform/drawing/glyph_sheet.h"

#include <SDL_ttf.h>

#include <utility>

namespace morvane {

struct GlyphSheet::Font {
  Font(const std::filesystem::path& file, int pixels) {
    TTF_Init();
    handle = TTF_OpenFont(file.c_str(), pixels);
    // TTF_Init counts its calls, so each needs its TTF_Quit. The destructor does not run when the
    // constructor throws, so this path must quit by itself.
    if (!handle) {
      TTF_Quit();
      throw std::runtime_error(file.string() + ": the font cannot be read");
    }
    TTF_SetFontHinting(handle, TTF_HINTING_NONE);
    ascent = TTF_FontAscent(handle);
  }
  Font(const Font&) = delete;
  ~Font() {
    TTF_CloseFont(handle);
    TTF_Quit();
  }

  TTF_Font* handle;
  int ascent;
};

GlyphSheet::GlyphSheet(const std::filesystem::path& font, const std::filesystem::path& fallback, int pixels)
    : pixels(pixels),
      font(std::make_unique<Font>(font, pixels)),
      fallback(std::make_unique<Font>(fallback, pixels)) {}

GlyphSheet::~GlyphSheet() = default;

int GlyphSheet::PageSide() const { return pixels <= 40 ? 512 : 1024; }

GlyphSheet::Font& GlyphSheet::FontFor(char32_t character) {
  return TTF_GlyphIsProvided32(font->handle, character) ? *font : *fallback;
}

float GlyphSheet::Advance(char32_t character) {
  const auto [entry, added] = advances.try_emplace(character);
  if (added) {
    int advance = 0;
    TTF_GlyphMetrics32(FontFor(character).handle, character, nullptr, nullptr, nullptr, nullptr, &advance);
    entry->second = static_cast<float>(advance) / static_cast<float>(pixels);
  }
  return entry->second;
}

const GlyphSheet::Glyph& GlyphSheet::Get(char32_t character) {
  const auto [entry, added] = glyphs.try_emplace(character);
  // The outline is a ninth of the size, rounded: 2 pixels at 20, 12 at 112.
  if (added) entry->second = {Rasterise(character, (pixels + 4) / 9), Rasterise(character, 0)};
  return entry->second;
}

GlyphSheet::Image GlyphSheet::Rasterise(char32_t character, int outline) {
  const Font& source = FontFor(character);
  int left = 0, top = 0;
  // Read before the outline is set, so that these measure the bare glyph. The outline is put back
  // to 0 below because the font is shared by later calls.
  TTF_GlyphMetrics32(source.handle, character, &left, nullptr, nullptr, &top, nullptr);
  TTF_SetFontOutline(source.handle, outline);
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      TTF_RenderGlyph32_Blended(source.handle, character, {255, 255, 255, 255}), SDL_FreeSurface);
  TTF_SetFontOutline(source.handle, 0);

  constexpr int gap = 2;
  const int side = PageSide();
  // An empty image has no texture, and Fonts::Draw skips it but still advances.
  if (!surface || surface->w + 2 * gap > side || surface->h + 2 * gap > side) return {};
  if (penX + surface->w + 2 * gap > side) {
    penX = 0;
    penY += std::exchange(rowHeight, 0);
  }
  if (pages.empty() || penY + surface->h + 2 * gap > side) {
    // A deque leaves its elements in place as it grows, so images on older pages keep valid
    // pointers.
    pages.push_back({.width = side, .height = side});
    pages.back().pixels.assign(static_cast<std::size_t>(side) * side, 0x00ffffff);
    penX = penY = rowHeight = 0;
  }

  Texture& page = pages.back();
  for (std::ptrdiff_t y = 0; y < surface->h; ++y) {
    const auto* row = static_cast<const std::uint32_t*>(surface->pixels) + y * surface->pitch / 4;
    // The colour is forced to white, as on the empty page, and only the alpha differs. Filtering
    // at a glyph's edge therefore blends in no dark colour.
    std::transform(row, row + surface->w, page.pixels.begin() + (penY + gap + y) * side + penX + gap,
                   [](std::uint32_t pixel) { return pixel | 0x00ffffff; });
  }
  page.pixelsChanged = true;

  const auto vec = [](int x, int y) { return Vec2{static_cast<float>(x), static_cast<float>(y)}; };
  // The quad takes in one clear pixel on each side of the glyph, which lies two pixels in from the
  // pen.
  const Vec2 at = vec(penX + 1, penY + 1), size = vec(surface->w + 2, surface->h + 2);
  // At size 20 with outline 2, left 0, top 15 and ascent 18, the corner is (-3, -21) pixels, or
  // (-0.15, -1.05) ems.
  const Vec2 corner = vec(std::min(left, 0) - outline - 1, -std::max(top, source.ascent) - outline - 1);
  penX += surface->w + gap;
  rowHeight = std::max(rowHeight, surface->h + gap);
  return {&page,
          {at / vec(side, side), (at + size) / vec(side, side)},
          {corner / vec(pixels, pixels), (corner + size) / vec(pixels, pixels)}};
}

}  // namespace morvane
