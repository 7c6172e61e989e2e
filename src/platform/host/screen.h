#pragma once

#include <filesystem>
#include <memory>

#include "platform/core/cache.h"
#include "platform/drawing/draw_list.h"

struct SDL_Renderer;
struct SDL_Window;

namespace morvane {

/// The largest size of the shape of `most`, and no larger, that fits into `room`.
Vec2 FitShape(Vec2 most, Vec2 room);

/// A window's surface, or an unseen one, that pictures are drawn on.
class Screen {
 public:
  enum class Kind { Window, Unseen };
  /// Throws if it cannot be had. Only one can exist at a time. A window opens at `size`, or smaller and of
  /// the same shape where the display's free area is smaller.
  Screen(Kind kind, Vec2 size);

  /// Loads the textures that the picture needs, and draws it.
  void Draw(const DrawList& picture, Cache& cache);
  void Present();
  /// Writes what was last drawn as a PNG.
  void Save(const std::filesystem::path& file) const;
  Vec2 PixelSize() const;
  SDL_Window* Window() const { return window; }

 private:
  void LoadFiles(const DrawList& picture, Cache& cache);
  void MakeRoomFor(Texture& texture);
  void Upload(Texture& texture, const void* pixels, int pitch);

  SDL_Window* window;
  /// Shared with the textures, which must not outlive it.
  std::shared_ptr<SDL_Renderer> renderer;
  std::vector<DrawList::Vertex> batch;
};

}  // namespace morvane
