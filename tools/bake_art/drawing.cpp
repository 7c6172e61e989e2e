/*
 * Composes SVG text from a sheet, a sprite or a part, then measures it or renders it to pixels
 * with librsvg and cairo. The three Of functions do all the work that needs the library; the
 * drawing they return keeps its text and the element to name in errors. Extent and Render each
 * have Load parse that text afresh, so calls share no handle.
 */
#include "drawing.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <sstream>

#include "composer.h"

namespace morvane::bake {
namespace {

// Takes over the error, which must be set. The message is copied before the error is freed.
[[noreturn]] void FailWith(Element source, GError* error) {
  const std::string message = error->message;
  g_error_free(error);
  source.Fail("expected SVG that can be drawn: " + message);
}

// Cairo stores colours already multiplied by alpha, with alpha in the top byte. A channel of 64 at
// alpha 128 becomes (64 * 255 + 64) / 128 = 128. Clear pixels return early, as they would divide
// by zero.
Pixel Unpremultiplied(std::uint32_t argb) {
  const std::uint32_t alpha = argb >> 24;
  if (alpha == 0) return {};
  const auto channel = [&](int shift) {
    return std::uint8_t(((argb >> shift & 255) * 255 + alpha / 2) / alpha);
  };
  return {channel(16), channel(8), channel(0), std::uint8_t(alpha)};
}

}  // namespace

std::optional<Box> BoxAttribute(Element element, const char* name) {
  if (!element.Attribute(name)) return std::nullopt;
  // The zeros only tell Numbers to expect four values, since the attribute is known to be there.
  const std::vector<double> numbers = element.Numbers(name, {0, 0, 0, 0});
  if (numbers[2] <= 0 || numbers[3] <= 0) element.Fail(std::string("expected a positive size in ") + name);
  return Box{numbers[0], numbers[1], numbers[2], numbers[3]};
}

Drawing Drawing::OfSheet(Library& library, const Sheet& sheet) {
  Composer composer(library);
  // A statement of its own, because Definitions must run after the copying that fills its queue;
  // within one sum the order of the calls would not be fixed.
  const std::string body = composer.Within(sheet.Root(), composer.CopyChildren(sheet.Root()));
  return {sheet.Root(), library.HouseStyle(), composer.Definitions() + body};
}

// The sprite's own transform is left out, so the drawing is in the coordinates of the sprite's
// content.
Drawing Drawing::OfSprite(Library& library, Element sprite) {
  Composer composer(library);
  const std::string body =
      composer.Within(sprite.sheet->Root(), composer.Within(sprite, composer.CopyChildren(sprite)));
  return {sprite, library.HouseStyle(), composer.Definitions() + body};
}

// Unlike the sprite, the part keeps its transform; only its opacity is left out.
Drawing Drawing::OfPart(Library& library, Element sprite, Element part) {
  Composer composer(library);
  const std::string body =
      composer.Within(sprite.sheet->Root(), composer.Within(sprite, composer.Copy(part, {"opacity"})));
  return {part, library.HouseStyle(), composer.Definitions() + body};
}

// The return type is deduced, so this must stay above the methods that call it. The view is
// stretched to fill width by height exactly, whatever its proportions.
auto Drawing::Load(Box view, int width, int height) const {
  std::ostringstream out;
  // The default of 6 digits would turn 1234.5678 into 1234.57 and shift the view.
  out.precision(10);
  out << "<svg xmlns='http://www.w3.org/2000/svg' preserveAspectRatio='none' width='" << width << "' height='"
      << height << "' viewBox='" << view.x << ' ' << view.y << ' ' << view.width << ' ' << view.height << "'>"
      << content << "</svg>";
  const std::string svg = out.str();

  const auto bytes = [](const std::string& text) { return reinterpret_cast<const guint8*>(text.data()); };
  GError* error = nullptr;
  std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
      rsvg_handle_new_from_data(bytes(svg), svg.size(), &error), g_object_unref);
  // Either step may fail and set the error; the stylesheet is not tried without a handle.
  if (!handle || !rsvg_handle_set_stylesheet(handle.get(), bytes(style), style.size(), &error)) {
    FailWith(source, error);
  }
  return handle;
}

Box Drawing::Extent() const {
  // Groups that blend get a surface as large as the view, even when only measured.
  constexpr int side = 16;
  const RsvgRectangle viewport{0, 0, side, side};
  RsvgRectangle ink{}, logical{};
  GError* error = nullptr;
  // View and viewport are the same size, so a unit is a pixel and the result needs no scaling
  // back.
  const auto handle = Load({0, 0, side, side}, side, side);
  if (!rsvg_handle_get_geometry_for_layer(handle.get(), nullptr, &viewport, &ink, &logical, &error)) {
    FailWith(source, error);
  }
  return {ink.x, ink.y, ink.width, ink.height};
}

Image Drawing::Render(Box view, int width, int height) const {
  const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy);
  const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context(cairo_create(surface.get()),
                                                                   cairo_destroy);
  const RsvgRectangle viewport{0, 0, double(width), double(height)};
  GError* error = nullptr;
  if (!rsvg_handle_render_document(Load(view, width, height).get(), context.get(), &viewport, &error)) {
    FailWith(source, error);
  }
  // Cairo requires this before its pixels are read directly.
  cairo_surface_flush(surface.get());

  Image image(width, height);
  const unsigned char* data = cairo_image_surface_get_data(surface.get());
  // In bytes, and possibly more than four per pixel of width, so rows are found by stride.
  const std::size_t stride = cairo_image_surface_get_stride(surface.get());
  for (int y = 0; y < height; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
    for (int x = 0; x < width; ++x) image.At(x, y) = Unpremultiplied(row[x]);
  }
  return image;
}

}  // namespace morvane::bake
