/*
 * Turns a parsed TOML file into a tree of Data values that no longer needs the parser. Load has
 * DataReader copy the nodes, and each value keeps its line and a shared file name for errors. The
 * typed readers go through As, which checks the kind, and the lookups by name go through Find.
 * Spans, pointers and references handed out point into the tree, so it must outlive them.
 */
#include "platform/core/data_file.h"

#include <toml++/toml.h>

#include <charconv>

namespace morvane {

struct DataReader {
  std::shared_ptr<const std::string> file;

  Data Read(const toml::node& node, std::string_view key) const {
    Data data;
    // File and line are set before the value is read, because Fail below already needs them.
    data.file = file;
    data.line = node.source().begin.line;
    data.key = key;
    if (const auto* table = node.as_table()) {
      auto& entries = data.value.emplace<Data::Table>().entries;
      for (const auto& [name, entry] : *table) entries.push_back(Read(entry, name.str()));
    } else if (const auto* array = node.as_array()) {
      auto& items = data.value.emplace<Data::List>().items;
      // Items take the key of their list, so an error in one can still name the entry.
      for (const auto& item : *array) items.push_back(Read(item, key));
    } else if (node.is_string()) {
      data.value = node.ref<std::string>();
    } else if (node.is_boolean()) {
      // Whole numbers become doubles too. A date gives the NAN fallback, so it ends in the error
      // below, as do inf and nan.
      data.value = node.ref<bool>();
    } else if (const double number = node.value_or<double>(NAN); std::isfinite(number)) {
      data.value = number;
    } else {
      data.Fail("expected a number, a text, true, false, a list or a table");
    }
    return data;
  }
};

Data Data::Load(const std::filesystem::path& file) {
  if (!is_regular_file(file)) throw std::runtime_error(file.string() + ": the file is missing");
  // Only the parser's errors are caught and reworded here. Those from Fail pass through, since
  // they already name the file and line.
  try {
    return DataReader{std::make_shared<std::string>(file.string())}.Read(toml::parse_file(file.string()), "");
  } catch (const toml::parse_error& error) {
    throw std::runtime_error(file.string() + ":" + std::to_string(error.source().begin.line) + ": " +
                             std::string(error.description()));
  }
}

std::vector<Data> Data::LoadAll(const std::filesystem::path& folder) {
  if (!is_directory(folder)) throw std::runtime_error(folder.string() + ": the folder is missing");
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() == ".toml") files.push_back(entry.path());
  }
  // A directory is listed in no set order, so sorting keeps the load order the same everywhere.
  std::ranges::sort(files);
  std::vector<Data> result;
  std::ranges::transform(files, std::back_inserter(result), Load);
  return result;
}

template <class T>
const T& Data::As(const char* expected) const {
  if (!std::holds_alternative<T>(value)) Fail(std::string("expected ") + expected + " for \"" + key + "\"");
  return std::get<T>(value);
}

double Data::Double() const { return As<double>("a number"); }
bool Data::Bool() const { return As<bool>("true or false"); }
const std::string& Data::Text() const { return As<std::string>("a text"); }
std::span<const Data> Data::Entries() const { return As<Table>("a table").entries; }

int Data::Int() const {
  const double number = Double();
  // 3.0 passes and 2.5 fails. The limit of 2e9 keeps the cast inside a 32-bit int, which ends at
  // 2147483647.
  if (number != std::floor(number) || std::abs(number) > 2e9)
    Fail("expected a whole number for \"" + key + "\"");
  return static_cast<int>(number);
}

std::span<const Data> Data::Items(std::size_t count) const {
  const auto& items = As<List>("a list").items;
  // A count of 0 accepts a list of any length, even an empty one.
  if (count != 0 && items.size() != count)
    Fail("expected " + std::to_string(count) + " values for \"" + key + "\"");
  return items;
}

Vec2 Data::Point() const {
  const auto v = Items(2);
  return {v[0].Number(), v[1].Number()};
}

Rect Data::Box() const {
  const auto v = Items(4);
  return {{v[0].Number(), v[1].Number()}, {v[2].Number(), v[3].Number()}};
}

Color Data::Colour() const {
  // "#80c0ff" gains "ff" and reads as 0x80c0ffff: the upper 24 bits are the colour, and the last
  // byte, 255 / 255, is an alpha of 1.
  const std::string text = Text().size() == 7 ? Text() + "ff" : Text();
  std::uint32_t rgba = 0;
  const char* end = text.data() + text.size();
  // Parsing must reach the end of the text, so a stray letter as in "#80c0fg" fails instead of
  // cutting the number short.
  if (text.size() != 9 || text[0] != '#' || std::from_chars(text.data() + 1, end, rgba, 16).ptr != end) {
    Fail("expected a colour like \"#80c0ff\" for \"" + key + "\"");
  }
  return Color::Hex(rgba >> 8, static_cast<float>(rgba & 0xff) / 255);
}

const Data* Data::Find(std::string_view name) const {
  const auto entries = Entries();
  const auto found = std::ranges::find(entries, name, &Data::key);
  return found == entries.end() ? nullptr : &*found;
}

const Data& Data::operator[](std::string_view name) const {
  const Data* entry = Find(name);
  if (!entry) Fail("expected an entry \"" + std::string(name) + "\"");
  return *entry;
}

float Data::NumberOr(std::string_view name, float otherwise) const {
  // Only a missing entry gets the fallback; one of the wrong kind still throws. The other lookups
  // with a fallback do the same.
  return Find(name) ? Find(name)->Number() : otherwise;
}

bool Data::BoolOr(std::string_view name, bool otherwise) const {
  return Find(name) ? Find(name)->Bool() : otherwise;
}

std::string Data::TextOr(std::string_view name, std::string_view otherwise) const {
  return Find(name) ? Find(name)->Text() : std::string(otherwise);
}

std::span<const Data> Data::ItemsOf(std::string_view name) const {
  return Find(name) ? Find(name)->Items() : std::span<const Data>{};
}

std::span<const Data> Data::EntriesOf(std::string_view name) const {
  return Find(name) ? Find(name)->Entries() : std::span<const Data>{};
}

void Data::AllowOnly(std::initializer_list<std::string_view> names) const {
  for (const Data& entry : Entries()) {
    if (std::ranges::find(names, entry.key) != names.end()) continue;
    std::string known;
    for (const std::string_view name : names) known += (known.empty() ? "" : ", ") + std::string(name);
    // Fails on the entry rather than the table, so the error gives the line of the unknown name.
    entry.Fail("unknown entry \"" + entry.key + "\"; expected one of " + known);
  }
}

void Data::Fail(const std::string& problem) const {
  throw std::runtime_error(*file + ":" + std::to_string(line) + ": " + problem);
}

}  // namespace morvane
