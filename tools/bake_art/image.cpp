/*
 * Works on pixels stored row by row: finds the painted area, cuts, halves, pastes, spreads colour
 * and writes PNG files. Colour is separate from alpha, so clear pixels can carry a colour too.
 * Bleed fills such pixels in, and Halved keeps their colour where a whole block is clear.
 */
#include "image.h"

#include <png.h>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace morvane::bake {

// Right and bottom lie one past the last visible pixel, so a single one at (3, 5) gives {3, 5, 1,
// 1}. With none, right stays 0 and the area is empty.
Area Image::Painted() const {
  int left = width, top = height, right = 0, bottom = 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (At(x, y).a == 0) continue;
      left = std::min(left, x);
      top = std::min(top, y);
      right = std::max(right, x + 1);
      bottom = y + 1;
    }
  }
  return right > left ? Area{left, top, right - left, bottom - top} : Area{};
}

// The image must have at least one pixel, as clamping needs a valid range.
Image Image::Cut(Area area) const {
  Image cut(area.width, area.height);
  for (int y = 0; y < area.height; ++y) {
    for (int x = 0; x < area.width; ++x) {
      cut.At(x, y) = At(std::clamp(area.x + x, 0, width - 1), std::clamp(area.y + y, 0, height - 1));
    }
  }
  return cut;
}

// An odd last row or column is dropped. Colour is weighted by alpha: one opaque red pixel among
// three clear black ones stays full red, with alpha (255 + 2) / 4 = 64.
Image Image::Halved() const {
  Image half(width / 2, height / 2);
  for (int y = 0; y < half.height; ++y) {
    for (int x = 0; x < half.width; ++x) {
      const std::array block{At(2 * x, 2 * y), At(2 * x + 1, 2 * y), At(2 * x, 2 * y + 1),
                             At(2 * x + 1, 2 * y + 1)};
      const int alpha = block[0].a + block[1].a + block[2].a + block[3].a;
      const auto mean = [&](std::uint8_t Pixel::*channel) {
        int sum = 0;
        for (const Pixel& pixel : block) sum += pixel.*channel * (alpha > 0 ? pixel.a : 1);
        const int weight = alpha > 0 ? alpha : 4;
        return std::uint8_t((sum + weight / 2) / weight);
      };
      half.At(x, y) = {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), std::uint8_t((alpha + 2) / 4)};
    }
  }
  return half;
}

void Image::Bleed() {
  constexpr int reach = 8;  // two texels of the quarter-size page
  std::vector<bool> coloured(pixels.size());
  std::vector<int> ring;
  for (int i = 0; i < width * height; ++i) {
    if (pixels[i].a == 0) continue;
    coloured[i] = true;
    ring.push_back(i);
  }
  // Each step colours the clear neighbours of the last ring, so colour spreads one pixel at a
  // time. Alpha stays 0.
  for (int step = 0; step < reach; ++step) {
    std::vector<int> next;
    for (const int from : ring) {
      const int x = from % width;
      // At the left or right edge this gives the pixel itself, which is already coloured and so
      // skipped; otherwise colour would wrap round to another row.
      for (const int to :
           {x > 0 ? from - 1 : from, x + 1 < width ? from + 1 : from, from - width, from + width}) {
        if (to < 0 || to >= width * height || coloured[to]) continue;
        coloured[to] = true;
        pixels[to] = {pixels[from].r, pixels[from].g, pixels[from].b, 0};
        next.push_back(to);
      }
    }
    ring = std::move(next);
  }
}

// Nothing is clipped: the source must fit at that place.
void Image::Paste(const Image& source, int x, int y) {
  for (int row = 0; row < source.height; ++row)
    std::copy_n(&source.At(0, row), source.width, &At(x, y + row));
}

void Image::Save(const std::filesystem::path& file) const {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = width;
  png.height = height;
  png.format = PNG_FORMAT_RGBA;
  png.flags = PNG_IMAGE_FLAG_FAST;
  // A row stride of 0 tells libpng that rows follow each other without gaps.
  if (!png_image_write_to_file(&png, file.c_str(), 0, pixels.data(), 0, nullptr)) {
    throw std::runtime_error(file.string() + ": " + png.message);
  }
}

}  // namespace morvane::bake
