#pragma once

#include <toml++/toml.h>

#include <map>
#include <string>

#include "studio.h"

namespace morvane {

// Turns the recipes of one file into sound. docs/assets.md describes their keys.
class Recipes {
 public:
  const Studio& studio;
  const toml::table& file;
  const toml::table& common;
  std::map<std::string, Sound> rendered{};

  // The recipe of that name, in the file or else among the common ones.
  const Sound& Named(const std::string& name);

 private:
  Sound Render(const toml::table& recipe);
  Sound Source(const toml::table& recipe);
  std::string Effects(const toml::table& recipe) const;
};

}  // namespace morvane
