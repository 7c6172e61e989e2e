/*
 * Command line of the baker: either bakes sheets into an atlas with a dependency file for make, or
 * previews one sheet as an opaque PNG. Run chooses by the first word and returns 2 when words are
 * missing. Failures arrive in main as exceptions, which it prints before returning 1.
 */
#include <algorithm>
#include <cmath>
#include <fstream>
#include <iostream>

#include "atlas.h"

namespace morvane::bake {
namespace {

namespace fs = std::filesystem;

constexpr const char* usage =
    "usage: morvane-bake-art ATLAS.toml DEPFILE SHEET.svg...\n"
    "       morvane-bake-art --preview SHEET.svg OUT.png [WIDTH]\n";

// Make splits names at spaces, so "my art.svg" needs a backslash before its space.
std::string ForMake(const fs::path& file) {
  std::string escaped;
  for (const char c : file.string()) escaped += c == ' ' ? "\\ " : std::string(1, c);
  return escaped;
}

void Bake(const fs::path& index, const fs::path& depfile, const std::vector<fs::path>& sheets) {
  // Made absolute first, because a bare file name has no parent folder to create.
  for (const fs::path& file : {index, depfile}) fs::create_directories(fs::absolute(file).parent_path());
  Library library(sheets.front());
  Atlas(library, sheets).Save(index);

  // Written after the atlas, when the library also knows the sheets that were opened through
  // references.
  std::ofstream rule(depfile);
  rule << ForMake(index) << ':';
  for (const fs::path& file : library.FilesRead()) rule << " \\\n  " << ForMake(file);
  rule << '\n';
}

void Preview(const fs::path& file, const fs::path& output, int width) {
  Library library(file);
  const Sheet& sheet = library.Open(file);
  const Drawing drawing = Drawing::OfSheet(library, sheet);
  const std::optional<Box> viewBox = BoxAttribute(sheet.Root(), "viewBox");
  const Box view = viewBox ? *viewBox : drawing.Extent();
  // BoxAttribute has already refused a viewBox without size, so this catches an empty extent
  // before the division below.
  if (view.width <= 0) sheet.Root().Fail("expected a viewBox or something to draw");

  // The height follows the view's shape, rounded up: 300 by 200 at width 1600 gives 1067.
  Image image = drawing.Render(view, width, int(std::ceil(width * view.height / view.width)));
  constexpr Pixel ground{0x5d, 0x60, 0x7a, 255};
  for (int y = 0; y < image.Height(); ++y) {
    for (int x = 0; x < image.Width(); ++x) {
      Pixel& pixel = image.At(x, y);
      for (const auto channel : {&Pixel::r, &Pixel::g, &Pixel::b}) {
        // Alpha 0 gives the ground colour and 255 the pixel's own.
        pixel.*channel = std::uint8_t((pixel.*channel * pixel.a + ground.*channel * (255 - pixel.a)) / 255);
      }
      pixel.a = 255;
    }
  }
  image.Save(output);
}

int Run(const std::vector<std::string>& words) {
  // Three words are the least for either mode, so Bake has at least one sheet.
  if (words.size() < 3) {
    std::cerr << usage;
    return 2;
  }
  if (words[0] == "--preview") {
    Preview(words[1], words[2], words.size() > 3 ? std::max(1, std::stoi(words[3])) : 1600);
  } else {
    Bake(words[0], words[1], {words.begin() + 2, words.end()});
  }
  return 0;
}

}  // namespace
}  // namespace morvane::bake

int main(int argc, char** argv) {
  try {
    return morvane::bake::Run({argv + 1, argv + argc});
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}
