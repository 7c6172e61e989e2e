#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace morvane::bake {

struct Pixel {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
};

struct Area {
  int x = 0, y = 0, width = 0, height = 0;
};

// Pixels with straight alpha.
class Image {
 public:
  Image() = default;
  Image(int width, int height) : width(width), height(height), pixels(std::size_t(width) * height) {}

  int Width() const { return width; }
  int Height() const { return height; }
  Pixel& At(int x, int y) { return pixels[std::size_t(y) * width + x]; }
  const Pixel& At(int x, int y) const { return pixels[std::size_t(y) * width + x]; }

  // The smallest area that holds every visible pixel; empty if there is none.
  Area Painted() const;
  // Where the area reaches beyond the image, it repeats the edge.
  Image Cut(Area area) const;
  Image Halved() const;
  // Lends visible colours to the clear pixels around them, so that filtering draws no dark fringe.
  void Bleed();
  void Paste(const Image& source, int x, int y);
  void Save(const std::filesystem::path& file) const;

 private:
  int width = 0, height = 0;
  std::vector<Pixel> pixels;
};

}  // namespace morvane::bake
