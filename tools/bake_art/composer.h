#pragma once

#include <initializer_list>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "sheet.h"

namespace morvane::bake {

// Writes elements of any sheets out as one SVG text, noting what they refer to.
class Composer {
 public:
  using Names = std::initializer_list<std::string_view>;

  explicit Composer(Library& library) : library(library) {}

  std::string Copy(Element element, Names without = {});
  std::string CopyChildren(Element element);
  // `content` in a group that hands down what `element` would, without placing it.
  std::string Within(Element element, const std::string& content);
  // The styles and definitions that all the above need.
  std::string Definitions();

 private:
  struct Definition {
    Element element;
    std::string tint;
  };

  std::string Attributes(Element element, Names without);
  std::string Framed(Element sprite);
  std::string Refer(Element from, const std::string& reference);
  std::string RewriteUrls(Element from, std::string text);
  std::string Style(Element style);

  Library& library;
  std::set<std::string> referred;
  std::set<const Sheet*> sheetsSeen;
  std::vector<Definition> pending;
  std::string tint;  // "rrggbb" while copying what a data-tint covers
  int clipCount = 0;
};

}  // namespace morvane::bake
