/*
 * Loads SVG sheets with libxml2 and finds their elements by id, within a sheet or across sheets.
 * An Element is just a sheet and a node in its tree, so it must not outlive that sheet. A Sheet is
 * parsed and indexed as it is constructed, and the Library keeps it under its path. Resolve opens
 * other sheets on first mention, so the set of sheets grows while references are followed.
 */
#include "sheet.h"

#include <libxml/parser.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace morvane::bake {

namespace fs = std::filesystem;

std::string_view Element::Name() const { return reinterpret_cast<const char*>(node->name); }

// xmlGetProp returns a copy that the caller must free. It ignores namespaces, so href also finds
// xlink:href. An empty attribute gives an empty string, not nullopt.
std::optional<std::string> Element::Attribute(const char* name) const {
  const std::unique_ptr<xmlChar, xmlFreeFunc> value(xmlGetProp(node, BAD_CAST name), xmlFree);
  if (!value) return std::nullopt;
  return reinterpret_cast<const char*>(value.get());
}

// `otherwise` is both the default and the count to expect. Commas count as spaces, so "0,0 24,24"
// is four numbers.
std::vector<double> Element::Numbers(const char* name, std::vector<double> otherwise) const {
  std::optional<std::string> text = Attribute(name);
  if (!text) return otherwise;
  std::ranges::replace(*text, ',', ' ');
  std::istringstream words(*text);
  std::vector<double> numbers;
  for (double number; words >> number;) numbers.push_back(number);
  // Reading that stops before the end has met something that is no number, as in "12px".
  if (!words.eof() || numbers.size() != otherwise.size()) {
    Fail("expected " + std::to_string(otherwise.size()) + " number(s) in " + name + ", not \"" + *text + '"');
  }
  return numbers;
}

std::vector<Element> Element::Children() const {
  std::vector<Element> children;
  for (const xmlNode* child = node->children; child; child = child->next) {
    if (child->type == XML_ELEMENT_NODE) children.push_back({sheet, child});
  }
  return children;
}

// Leaves out elements that draw nothing where they stand, such as gradients and titles.
bool Element::IsDrawn() const {
  constexpr std::array<std::string_view, 13> definitions{
      "clipPath", "defs",    "desc",           "filter", "linearGradient", "marker", "mask",
      "metadata", "pattern", "radialGradient", "style",  "symbol",         "title"};
  return std::ranges::count(definitions, Name()) == 0;
}

// Just groups directly under the root count; a nested group with an id is an ordinary element.
bool Element::IsSprite() const {
  return node->parent == sheet->Root().node && Name() == "g" && Attribute("id");
}

void Element::Fail(const std::string& message) const {
  throw std::runtime_error(sheet->file.string() + ':' + std::to_string(xmlGetLineNo(node)) + ": " + message);
}

Sheet::Sheet(fs::path path, std::string idPrefix) : file(std::move(path)), prefix(std::move(idPrefix)) {
  // No network access, entities replaced by their text, and line numbers kept beyond 65535 for the
  // messages of Fail.
  document.reset(xmlReadFile(file.c_str(), nullptr, XML_PARSE_NONET | XML_PARSE_NOENT | XML_PARSE_BIG_LINES));
  // The parser has already printed the line and what it expected there.
  if (!document) throw std::runtime_error(file.string() + ": expected well-formed XML");
  if (Root().Name() != "svg") Root().Fail("expected <svg>");
  Index(Root());
}

// Walks the whole tree, definitions included, so anything with an id can be referred to. Styles
// are gathered in document order, which Composer relies on.
void Sheet::Index(Element element) {
  if (const auto id = element.Attribute("id"); id && !byId.emplace(*id, element).second) {
    element.Fail("expected an id of its own, but the sheet already has \"" + *id + '"');
  }
  if (element.Name() == "style") styles.push_back(element);
  for (const Element child : element.Children()) Index(child);
}

Library::Library(const fs::path& sheet) {
  // Climbs from the sheet's folder to the nearest one with a style.css, stopping at the root. If
  // there is none, the house style stays empty.
  fs::path folder = fs::weakly_canonical(fs::absolute(sheet)).parent_path();
  while (folder.has_relative_path() && !fs::exists(folder / "style.css")) folder = folder.parent_path();
  if (std::ifstream style{folder / "style.css"}) {
    styleFile = folder / "style.css";
    houseStyle.assign(std::istreambuf_iterator<char>(style), {});
  }
}

const Sheet& Library::Open(const fs::path& file) {
  // Normalised, so that a/../b.svg and b.svg are one sheet. Prefixes count up as s0-, s1- and so
  // on, and a sheet already open keeps its own.
  const fs::path key = fs::absolute(file).lexically_normal();
  return sheets.try_emplace(key, key, 's' + std::to_string(sheets.size()) + '-').first->second;
}

Element Library::Resolve(Element from, const std::string& reference) {
  const std::size_t hash = reference.find('#');
  if (hash == std::string::npos) from.Fail("expected #id or sheet.svg#id, not \"" + reference + '"');
  const Sheet* sheet = from.sheet;
  // "#leaf" stays in the same sheet; "trees.svg#leaf" is looked up beside the sheet that refers to
  // it.
  if (hash > 0) {
    const fs::path file = sheet->file.parent_path() / reference.substr(0, hash);
    // Checked here so that the message points at the element with the reference.
    if (!fs::is_regular_file(file)) from.Fail("expected a sheet at " + file.lexically_normal().string());
    sheet = &Open(file);
  }
  const std::string id = reference.substr(hash + 1);
  const auto found = sheet->byId.find(id);
  if (found == sheet->byId.end()) from.Fail("expected an id \"" + id + "\" in " + sheet->file.string());
  return found->second;
}

// Lists what has been opened so far, so ask once all drawings are composed.
std::vector<fs::path> Library::FilesRead() const {
  std::vector<fs::path> files;
  if (!styleFile.empty()) files.push_back(styleFile);
  for (const auto& [file, sheet] : sheets) files.push_back(file);
  return files;
}

}  // namespace morvane::bake
