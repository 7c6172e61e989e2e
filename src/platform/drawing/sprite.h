#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/geometry.h"

namespace morvane {

/// Pixels that come from a file when first drawn, or that were made in memory.
struct Texture {
  int width = 0, height = 0;
  std::filesystem::path file{};
  /// Textures that are loaded along with this one, so that play does not stall for each in turn.
  const std::vector<Texture*>* companions = nullptr;
  std::vector<std::uint32_t> pixels{};  // ABGR
  bool pixelsChanged = false;
  std::shared_ptr<void> onScreen{};
};

/// An atlas page at full, half and quarter size.
using Page = std::array<Texture, 3>;

/// A picture made of parts that clips can move. Its measures are in its own pixels, y down.
struct Sprite {
  struct Part {
    std::string name;
    int parent = -1;
    Page* page = nullptr;
    Rect texels, box;
    Vec2 pivot;
    bool tinted = true;
    float alpha = 1;
  };

  std::string name;
  Rect frame;
  /// Pixels per world unit, and the point that sits on the object's position.
  float unit = 50;
  Vec2 origin;
  /// The border that keeps its size in a stretched image.
  float slice = 0;
  std::vector<Part> parts;

  /// From the sprite's pixels to world units about the object's position.
  Affine ToUnits() const { return Affine::Scale({1 / unit, -1 / unit}) * Affine::Move(-origin); }
};

}  // namespace morvane
