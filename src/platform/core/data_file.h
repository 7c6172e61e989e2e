#pragma once

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/geometry.h"

namespace morvane {

/// A value in a TOML file. Asking it for what it is not throws an error that names the file, the line and
/// what was expected.
class Data {
 public:
  static Data Load(const std::filesystem::path& file);
  /// Every TOML file of a folder, in the order of their names.
  static std::vector<Data> LoadAll(const std::filesystem::path& folder);

  /// The name of this entry in its table.
  const std::string& Key() const { return key; }
  bool IsList() const { return std::holds_alternative<List>(value); }
  bool IsTable() const { return std::holds_alternative<Table>(value); }

  double Double() const;
  float Number() const { return static_cast<float>(Double()); }
  int Int() const;
  bool Bool() const;
  const std::string& Text() const;
  /// [x, y]
  Vec2 Point() const;
  /// [left, bottom, right, top]
  Rect Box() const;
  /// "#rrggbb" or "#rrggbbaa"
  Color Colour() const;
  /// A list's items; exactly `count` of them, if that is given.
  std::span<const Data> Items(std::size_t count = 0) const;
  std::span<const Data> Entries() const;

  const Data& operator[](std::string_view name) const;
  /// Null if the table has no such entry.
  const Data* Find(std::string_view name) const;
  float NumberOr(std::string_view name, float otherwise) const;
  bool BoolOr(std::string_view name, bool otherwise) const;
  std::string TextOr(std::string_view name, std::string_view otherwise) const;
  /// Empty if the table has no such entry.
  std::span<const Data> ItemsOf(std::string_view name) const;
  std::span<const Data> EntriesOf(std::string_view name) const;

  /// Catches misspelt entries.
  void AllowOnly(std::initializer_list<std::string_view> names) const;
  [[noreturn]] void Fail(const std::string& problem) const;

 private:
  friend struct DataReader;
  struct List {
    std::vector<Data> items;
  };
  struct Table {
    std::vector<Data> entries;
  };
  template <class T>
  const T& As(const char* expected) const;

  std::shared_ptr<const std::string> file;
  unsigned line = 0;
  std::string key;
  std::variant<double, bool, std::string, List, Table> value;
};

}  // namespace morvane
