#pragma once

#include <deque>
#include <filesystem>
#include <map>
#include <string_view>

#include "platform/core/data_file.h"
#include "platform/drawing/sprite.h"

namespace morvane {

/// All sprites, by names like "graves/tomb". An atlas is read when one of its sprites is first asked for.
class Art {
 public:
  explicit Art(std::filesystem::path folder) : folder(std::move(folder)) {}

  const Sprite* Find(std::string_view name);
  const Sprite& Get(std::string_view name);
  /// For a name in a data file, which an error then points to.
  const Sprite& Get(const Data& name);

 private:
  struct Atlas {
    std::deque<Page> pages;
    /// For each size of page.
    std::array<std::vector<Texture*>, std::tuple_size_v<Page>> loadedTogether;
    std::map<std::string, Sprite, std::less<>> sprites;
  };
  void Read(const std::string& name, Atlas& atlas) const;

  std::filesystem::path folder;
  std::map<std::string, Atlas, std::less<>> atlases;
};

}  // namespace morvane
