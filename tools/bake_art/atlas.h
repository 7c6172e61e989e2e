#pragma once

#include <filesystem>
#include <span>
#include <vector>

#include "sprite.h"

namespace morvane::bake {

// The sprites of some sheets, painted and packed onto pages.
class Atlas {
 public:
  Atlas(Library& library, std::span<const std::filesystem::path> sheets);

  // Writes `index`, and beside it every page at full, half and quarter size.
  void Save(const std::filesystem::path& index) const;

 private:
  struct Page {
    bool alone = false;
    int width = 0, height = 0;
    std::vector<Area> shelves{};  // rows of cells, each as wide as it is filled
    std::vector<const Part*> parts{};

    bool Take(Part& part);
  };

  void Read(Library& library, const Sheet& sheet);
  void Paint();
  void PackAll();
  void Pack(std::vector<Part*> parts, bool alone);
  std::string Index() const;

  std::vector<Sprite> sprites;
  std::vector<Page> pages;
};

}  // namespace morvane::bake
