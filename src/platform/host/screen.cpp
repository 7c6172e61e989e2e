/*
 * Opens an SDL window, or an offscreen one, and draws DrawLists on it. Draw first loads the
 * textures that come from files, decoding on other threads while the renderer is used only by the
 * calling one, then sends the pieces in batches. Present shows the result. The shared renderer
 * owns the window and the video subsystem, and each texture holds a share in it.
 */
#include "platform/host/screen.h"

#include <SDL.h>
#include <SDL_image.h>

#include <future>
#include <set>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace morvane {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// SDL keeps only its latest error, so this must directly follow the call that failed.
[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }

// Runs on a thread of its own and so leaves the renderer alone; what it throws comes out of `get`
// in LoadFiles. The size must match the declared one, by which MakeRoomFor makes the texture.
Surface Decode(const Texture* texture) {
  Surface image(IMG_Load(texture->file.c_str()), SDL_FreeSurface);
  // This is the format of the textures, so Upload can pass the rows on unchanged. A failed
  // conversion leaves null, which the next check catches.
  if (image && image->format->format != SDL_PIXELFORMAT_ABGR8888)
    image.reset(SDL_ConvertSurfaceFormat(image.get(), SDL_PIXELFORMAT_ABGR8888, 0));
  if (!image || image->w != texture->width || image->h != texture->height) {
    throw std::runtime_error(texture->file.string() + ": the picture is missing or damaged");
  }
  return image;
}

/// Gives the window manager a moment to tell the size of the frame that it puts round the window, which it
/// does only after the window is shown, in an event of its own.
void AwaitFrame(SDL_Window* window) {
  constexpr Uint64 patience = 500;  // milliseconds, which only a window that gets no frame waits in full
  const Uint64 deadline = SDL_GetTicks64() + patience;
  // A failed query counts as framed, so a driver that cannot tell the sizes causes no wait.
  const auto framed = [window] {
    int top = 0, left = 0, bottom = 0, right = 0;
    return SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) != 0 || top || left || bottom ||
           right;
  };
  while (!framed() && SDL_GetTicks64() < deadline) {
    // Takes in the window manager's events, without which the sizes would not change; they stay
    // queued for the main loop.
    SDL_PumpEvents();
    SDL_Delay(5);
  }
}

/// Centres the window in the display's free area, at the largest size of the shape of `most` that fits
/// there with the window's frame, as far as the window manager has told its size.
void FitToDisplay(SDL_Window* window, Vec2 most) {
  SDL_Rect room;
  // An unknown display counts as the first. If its free area cannot be had, the window stays as it
  // is.
  if (SDL_GetDisplayUsableBounds(std::max(SDL_GetWindowDisplayIndex(window), 0), &room) != 0) return;
  int top = 0, left = 0, bottom = 0, right = 0;
  SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right);
  // A free area of 1366 by 740 with a title bar of 30 leaves 1366 by 710, so a window of 1280 by
  // 720 becomes 1262 by 710, placed at 52, 30 within the area.
  const Vec2 inside{static_cast<float>(room.w - left - right), static_cast<float>(room.h - top - bottom)};
  const Vec2 size = FitShape(most, inside);
  const int width = static_cast<int>(std::lround(size.x)), height = static_cast<int>(std::lround(size.y));
  SDL_SetWindowSize(window, width, height);
  SDL_SetWindowPosition(window, room.x + left + (static_cast<int>(inside.x) - width) / 2,
                        room.y + top + (static_cast<int>(inside.y) - height) / 2);
}

}  // namespace

// The 1 keeps a roomy display from enlarging the window; one factor for both sides keeps its
// shape.
Vec2 FitShape(Vec2 most, Vec2 room) { return most * std::min({1.0f, room.x / most.x, room.y / most.y}); }

Screen::Screen(Kind kind, Vec2 size) {
  const bool seen = kind == Kind::Window;
  // The override priority wins even over a driver set in the environment.
  if (!seen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  // SDL reads this hint as each texture is created, so it must be set before the first.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("there is no display");
  // Left to itself, SDL falls back on a driver that shows nothing.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  // A driver that was asked for by hint or environment variable is accepted, even one that shows
  // nothing.
  if (seen && !SDL_GetHint(SDL_HINT_VIDEODRIVER) && (driver == "offscreen" || driver == "dummy")) {
    throw std::runtime_error("there is no display to open a window on");
  }
  IMG_Init(IMG_INIT_PNG);
#ifdef __GLIBC__
  // Otherwise each decoding thread's heap stays as large as the largest picture or sound that it has seen.
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif

  window = SDL_CreateWindow("Morvane", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                            static_cast<int>(size.x), static_cast<int>(size.y),
                            seen ? SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : 0);
  if (!window) Fail("the window cannot be opened");
  // A shared pointer calls its deleter even for a null renderer, so when creation fails the window
  // is still closed and the subsystem quit. The order matters: renderer, window, subsystem.
  renderer.reset(SDL_CreateRenderer(window, -1, seen ? SDL_RENDERER_PRESENTVSYNC : 0),
                 [window = window](SDL_Renderer* opened) {
                   if (opened) SDL_DestroyRenderer(opened);
                   SDL_DestroyWindow(window);
                   SDL_QuitSubSystem(SDL_INIT_VIDEO);
                 });
  if (!renderer) Fail("the window cannot be drawn on");
  SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_BLEND);
  // After the renderer, which may make the window anew, and again once it is shown and its frame is known:
  // a panel or a title bar must not push the bottom row off the display.
  if (seen) {
    FitToDisplay(window, size);
    SDL_ShowWindow(window);
    AwaitFrame(window);
    FitToDisplay(window, size);
  }
}

// The renderer's output is measured, not the window, because the two differ on high-density
// displays.
Vec2 Screen::PixelSize() const {
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer.get(), &width, &height);
  return {static_cast<float>(width), static_cast<float>(height)};
}

void Screen::MakeRoomFor(Texture& texture) {
  SDL_Texture* created = SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC,
                                           texture.width, texture.height);
  if (!created) Fail("a texture cannot be made");
  SDL_SetTextureBlendMode(created, SDL_BLENDMODE_BLEND);
  // The copy of `renderer` keeps it alive until the last texture is gone, even if the Screen goes
  // first.
  texture.onScreen.reset(created, [keep = renderer](SDL_Texture* done) { SDL_DestroyTexture(done); });
}

void Screen::Upload(Texture& texture, const void* pixels, int pitch) {
  // Textures made in memory get their place on the screen here; those from files already have it
  // from LoadFiles.
  if (!texture.onScreen) MakeRoomFor(texture);
  SDL_UpdateTexture(static_cast<SDL_Texture*>(texture.onScreen.get()), nullptr, pixels, pitch);
  texture.pixelsChanged = false;
}

void Screen::LoadFiles(const DrawList& picture, Cache& cache) {
  std::set<Texture*> needed;
  for (const DrawList::Piece& piece : picture.Pieces()) {
    Texture* texture = piece.texture;
    // A texture that is already in the set is passed over, so many pieces can share one without
    // loading it twice.
    if (!texture || texture->file.empty() || !needed.insert(texture).second) continue;
    if (texture->companions) needed.insert(texture->companions->begin(), texture->companions->end());
  }

  std::vector<std::pair<Texture*, std::future<Surface>>> decoding;
  for (Texture* texture : needed) {
    if (texture->onScreen) {
      cache.Hold(texture);
    } else {
      // The explicit policy starts a thread at once. By default the work could be put off until
      // `get`, and the pictures would be decoded one after another.
      decoding.emplace_back(texture, std::async(std::launch::async, Decode, texture));
    }
  }
  for (auto& [texture, decoded] : decoding) MakeRoomFor(*texture);  // while the other threads decode
  for (auto& [texture, decoded] : decoding) {
    // Waits for this picture and rethrows what its decoding threw. The remaining futures then wait
    // for their threads as they are destroyed.
    const Surface image = decoded.get();
    Upload(*texture, image->pixels, image->pitch);
    // Counted at four bytes a pixel: 1024 by 512 makes 2 MiB. The callback drops only the copy on
    // the screen, so the next picture that needs the texture decodes its file again.
    cache.Add(texture, std::int64_t{4} * image->w * image->h,
              [loaded = texture] { loaded->onScreen.reset(); });
  }
}

void Screen::Draw(const DrawList& picture, Cache& cache) {
  LoadFiles(picture, cache);
  const auto byte = [](float value) { return static_cast<Uint8>(std::lround(value * 255)); };
  SDL_RenderSetClipRect(renderer.get(), nullptr);
  SDL_SetRenderDrawColor(renderer.get(), byte(picture.background.r), byte(picture.background.g),
                         byte(picture.background.b), 255);
  SDL_RenderClear(renderer.get());

  const auto& pieces = picture.Pieces();
  for (auto piece = pieces.begin(); piece != pieces.end();) {
    Texture* texture = piece->texture;
    const Rect clip = piece->clip;
    batch.clear();
    // Neighbours with the same texture and clip go out in one call. Only neighbours are joined,
    // which keeps the drawing order: textures A, A, B, A under one clip make three calls.
    for (; piece != pieces.end() && piece->texture == texture && piece->clip == clip; ++piece) {
      const auto run = std::span(picture.Vertices()).subspan(piece->first, piece->count);
      batch.insert(batch.end(), run.begin(), run.end());
    }
    // Pixels made in memory, such as glyph pages, are sent just before the batch that uses them,
    // and again only once they have changed.
    if (texture && texture->pixelsChanged) Upload(*texture, texture->pixels.data(), texture->width * 4);

    // The corner is cut down and the size rounded up: a clip from 10.5 that is 20.2 wide becomes
    // 10 and 21.
    const SDL_Rect scissors{static_cast<int>(clip.min.x), static_cast<int>(clip.min.y),
                            static_cast<int>(std::ceil(clip.Size().x)),
                            static_cast<int>(std::ceil(clip.Size().y))};
    SDL_RenderSetClipRect(renderer.get(), &scissors);
    constexpr int stride = sizeof(DrawList::Vertex);
    // SDL reads positions, colours and texture coordinates in place from the interleaved vertices,
    // one stride apart. Without indices, every three vertices make a triangle; without a texture,
    // it is filled with the vertex colours alone.
    SDL_RenderGeometryRaw(
        renderer.get(), texture ? static_cast<SDL_Texture*>(texture->onScreen.get()) : nullptr,
        &batch[0].position.x, stride, reinterpret_cast<const SDL_Color*>(batch[0].color.data()), stride,
        &batch[0].uv.x, stride, static_cast<int>(batch.size()), nullptr, 0, 0);
  }
}

void Screen::Present() { SDL_RenderPresent(renderer.get()); }

// Reads back what has been drawn, so it belongs after Draw and before Present, which leaves the
// back buffer's contents undefined.
void Screen::Save(const std::filesystem::path& file) const {
  const Vec2 size = PixelSize();
  const Surface image(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(size.x), static_cast<int>(size.y),
                                                     24, SDL_PIXELFORMAT_RGB24),
                      SDL_FreeSurface);
  // The tests stop at the first failure, so that Fail reports the error of that step.
  if (!image ||
      SDL_RenderReadPixels(renderer.get(), nullptr, SDL_PIXELFORMAT_RGB24, image->pixels, image->pitch) !=
          0 ||
      IMG_SavePNG(image.get(), file.c_str()) != 0) {
    Fail(file.string() + " cannot be written");
  }
}

}  // namespace morvane
