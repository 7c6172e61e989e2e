/*
 * Turns sheets into an atlas: collects the sprites, paints their parts, packs the cells onto
 * pages, then writes the pages as PNG files and a TOML index. The constructor does the first three
 * steps in that order, and Save only reads the result. Jobs and pages hold plain pointers to parts
 * inside the sprites, so the list of sprites must not change once reading is done.
 */
#include "atlas.h"

#include <algorithm>
#include <fstream>
#include <iomanip>
#include <sstream>

#include "parallel.h"

namespace morvane::bake {
namespace {

constexpr int sizesPerPage = 3;

// The point must hold at least two numbers, as neither index is checked.
std::ostream& operator<<(std::ostream& out, const std::vector<double>& point) {
  return out << '[' << point[0] << ", " << point[1] << ']';
}

// The constraint keeps this template from matching other types that are streamed here.
template <class Rectangle>
requires std::same_as<Rectangle, Box> || std::same_as<Rectangle, Area> std::ostream& operator<<(
    std::ostream& out, const Rectangle& box) {
  return out << '[' << box.x << ", " << box.y << ", " << box.width << ", " << box.height << ']';
}

}  // namespace

Atlas::Atlas(Library& library, std::span<const std::filesystem::path> sheets) {
  for (const auto& file : sheets) Read(library, library.Open(file));
  Paint();
  PackAll();
}

void Atlas::Read(Library& library, const Sheet& sheet) {
  for (const Element element : sheet.Root().Children()) {
    if (!element.IsSprite()) continue;
    // The index has one table per name, so a name must be unique across all the sheets, not just
    // within one.
    const auto twin = std::ranges::find(sprites, *element.Attribute("id"), &Sprite::name);
    if (twin != sprites.end()) {
      element.Fail("expected a name of its own, but " + twin->element.sheet->file.filename().string() +
                   " already has a sprite \"" + twin->name + '"');
    }
    sprites.emplace_back(library, element);
  }
}

// One flat list of parts, rather than a job per sprite, lets a sprite with many parts spread over
// several cores. No two jobs get the same part.
void Atlas::Paint() {
  std::vector<std::pair<const Sprite*, Part*>> jobs;
  for (Sprite& sprite : sprites) {
    for (Part& part : sprite.parts) jobs.emplace_back(&sprite, &part);
  }
  InParallel(jobs.size(), [&](std::size_t job) { jobs[job].first->Paint(*jobs[job].second); });
}

// A sprite of a sheet marked alone gets pages of its own; all the others share the pages after them.
void Atlas::PackAll() {
  std::vector<Part*> together;
  for (Sprite& sprite : sprites) {
    std::vector<Part*> own;
    for (Part& part : sprite.parts) (sprite.alone ? own : together).push_back(&part);
    // Packing right away puts these pages before the shared ones. An empty list adds no page.
    Pack(own, true);
  }
  Pack(together, false);
}

// Uses the first shelf that is high enough and has room, or else opens one below the last. After a
// 40 by 30 cell on an empty page, a 20 by 25 cell lands on the same shelf at x = 40. A refusal
// changes nothing, so the caller can go on to the next page.
bool Atlas::Page::Take(Part& part) {
  const int cellWidth = part.cell.Width(), cellHeight = part.cell.Height();
  auto shelf = std::ranges::find_if(shelves, [&](const Area& row) {
    return row.height >= cellHeight && row.width + cellWidth <= pageSide;
  });
  if (shelf == shelves.end()) {
    if (height + cellHeight > pageSide) return false;
    shelf = shelves.insert(shelves.end(), {0, height, 0, cellHeight});
    height += cellHeight;
  }
  // The cell includes its border, while texels starts inside it.
  part.texels.x = shelf->width + cellBorder;
  part.texels.y = shelf->y + cellBorder;
  shelf->width += cellWidth;
  width = std::max(width, shelf->width);
  parts.push_back(&part);
  return true;
}

// Going from tallest to shortest, a shelf opened by one cell is high enough for those after it.
// The stable sort keeps equal heights in their given order, so the same input packs the same way.
void Atlas::Pack(std::vector<Part*> parts, bool alone) {
  std::ranges::stable_sort(parts, std::greater{}, [](const Part* part) { return part->cell.Height(); });
  const int firstPage = int(pages.size());
  for (Part* part : parts) {
    // Each part starts again at the first page of this call, so small cells can fill gaps left on
    // earlier pages. Pages of previous calls are not touched.
    for (part->page = firstPage;; ++part->page) {
      if (part->page == int(pages.size())) pages.push_back({.alone = alone});
      if (pages[part->page].Take(*part)) break;
    }
  }
}

// TOML allows the comma after the last item of an array, so the loops need no special case.
std::string Atlas::Index() const {
  std::ostringstream out;
  out << std::fixed << std::setprecision(3) << std::boolalpha << "pages = [";
  for (const Page& page : pages) out << '[' << page.width << ", " << page.height << "], ";
  out << "]\nalone = [";
  for (const Page& page : pages) out << page.alone << ", ";
  out << "]\n";
  for (const Sprite& sprite : sprites) {
    out << "\n[sprites." << std::quoted(sprite.name) << "]\nframe = " << sprite.Frame()
        << "\nunit = " << sprite.unit << "\norigin = " << sprite.origin << "\nslice = " << sprite.slice
        << "\nparts = [\n";
    for (const Part& part : sprite.parts) {
      out << "  { name = " << std::quoted(part.name) << ", parent = " << std::quoted(part.parent)
          << ", page = " << part.page << ", texels = " << part.texels << ", box = " << part.box
          << ", pivot = " << part.pivot << ", tinted = " << part.tinted << ", alpha = " << part.alpha
          << " },\n";
    }
    out << "]\n";
  }
  return out.str();
}

void Atlas::Save(const std::filesystem::path& index) const {
  const std::string text = Index();
  InParallel(pages.size(), [&](std::size_t number) {
    const Page& page = pages[number];
    Image image(page.width, page.height);
    for (const Part* part : page.parts) {
      // Takes off the border that Take added, which gives the corner of the cell.
      image.Paste(part->cell, part->texels.x - cellBorder, part->texels.y - cellBorder);
    }
    for (int size = 0; size < sizesPerPage; ++size) {
      // Each size is made from the one before. For art.toml, page 2 becomes art-2-0.png,
      // art-2-1.png and art-2-2.png.
      if (size > 0) image = image.Halved();
      const std::string suffix = '-' + std::to_string(number) + '-' + std::to_string(size) + ".png";
      image.Save(index.parent_path() / (index.stem().string() + suffix));
    }
  });
  // Last, because the build takes the index as the sign that the atlas is whole.
  if (!(std::ofstream(index) << text << std::flush))
    throw std::runtime_error("cannot write " + index.string());
}

}  // namespace morvane::bake
