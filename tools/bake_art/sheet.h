#pragma once

#include <libxml/tree.h>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace morvane::bake {

class Sheet;

// An element of a sheet.
struct Element {
  const Sheet* sheet = nullptr;
  const xmlNode* node = nullptr;

  std::string_view Name() const;
  std::optional<std::string> Attribute(const char* name) const;
  // The attribute's numbers, of which there must be as many as in `otherwise`.
  std::vector<double> Numbers(const char* name, std::vector<double> otherwise) const;
  double Number(const char* name, double otherwise) const { return Numbers(name, {otherwise})[0]; }
  std::vector<Element> Children() const;
  // False for definitions, which only show where something refers to them.
  bool IsDrawn() const;
  bool IsSprite() const;
  [[noreturn]] void Fail(const std::string& message) const;
};

// One SVG file.
class Sheet {
 public:
  Sheet(std::filesystem::path file, std::string prefix);
  Sheet(const Sheet&) = delete;

  Element Root() const { return {this, xmlDocGetRootElement(document.get())}; }

  const std::filesystem::path file;
  const std::string prefix;  // keeps its ids and classes apart from those of other sheets
  std::map<std::string, Element> byId;
  std::vector<Element> styles;

 private:
  void Index(Element element);

  std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> document{nullptr, xmlFreeDoc};
};

// The sheets that have been read, and the house style that goes with them.
class Library {
 public:
  // Takes the style.css of the nearest folder above `sheet` that has one.
  explicit Library(const std::filesystem::path& sheet);

  const Sheet& Open(const std::filesystem::path& file);
  // The element that "#id" or "sheet.svg#id" means when written in `from`.
  Element Resolve(Element from, const std::string& reference);
  const std::string& HouseStyle() const { return houseStyle; }
  std::vector<std::filesystem::path> FilesRead() const;

 private:
  std::filesystem::path styleFile;
  std::string houseStyle;
  std::map<std::filesystem::path, Sheet> sheets;
};

}  // namespace morvane::bake
