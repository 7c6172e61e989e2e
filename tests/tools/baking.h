#pragma once

#include <cstdlib>
#include <fstream>
#include <string>

#include "support.h"

namespace morvane {

/// Runs a baker in a folder of its own.
struct Baking : testing::Test {
  /// Gives what the baker complained of, if it failed.
  std::string Run(const std::string& baker, const std::string& arguments) const {
    const auto program = canonical(FindAssets()).parent_path() / baker;
    const std::string command =
        "cd '" + folder.path.string() + "' && '" + program.string() + "' " + arguments + " 2>errors";
    return std::system(command.c_str()) == 0 ? "" : Read("errors");
  }

  std::string Read(const char* name) const {
    std::ifstream file(folder.path / name);
    return {std::istreambuf_iterator<char>(file), {}};
  }

  TempFolder folder;
};

}  // namespace morvane
