#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "drive/driver.h"

namespace morvane {

/// The game with nothing but one empty scene.
struct EmptyGame : Driver {
  EmptyGame() : Driver({}, {{"Empty", [](Scene&) {}}}) {}
  Scene& scene = CurrentScene();
};

/// A new folder that goes when the test ends.
class TempFolder {
 public:
  TempFolder() {
    std::string name = std::filesystem::temp_directory_path() / "morvane-XXXXXX";
    path = mkdtemp(name.data());
  }
  TempFolder(const TempFolder&) = delete;
  ~TempFolder() { remove_all(path); }

  std::filesystem::path Write(const std::string& name, std::string_view text) const {
    std::ofstream(path / name) << text;
    return path / name;
  }

  std::filesystem::path path;
};

/// Matches a function that throws an error whose message holds that text.
inline auto FailsWith(const std::string& text) {
  return testing::ThrowsMessage<std::exception>(testing::HasSubstr(text));
}

/// Whether one of the triangles, three corners to each, covers the point.
template <class Corners>
bool Covers(const Corners& corners, Vec2 point) {
  for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
    const Vec2 a = corners[i].position, b = corners[i + 1].position, c = corners[i + 2].position;
    const float ab = (b - a).Cross(point - a), bc = (c - b).Cross(point - b), ca = (a - c).Cross(point - c);
    if ((ab > 0 && bc > 0 && ca > 0) || (ab < 0 && bc < 0 && ca < 0)) return true;
  }
  return false;
}

}  // namespace morvane
