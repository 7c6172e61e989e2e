#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace morvane {

/// The name of a stored int, float or string, and what it reads as until it is set.
template <class T>
struct Key {
  std::string_view name;
  std::conditional_t<std::is_arithmetic_v<T>, T, std::string_view> fallback{};
};

/// Settings and progress, in one SQLite file. Reads come from memory and never fail; changes reach the file
/// together at the next Commit.
class Store {
 public:
  /// With an empty folder name, nothing is kept.
  explicit Store(const std::filesystem::path& folder);
  ~Store();

  template <class T>
  T Get(const Key<T>& key) const {
    const auto found = values.find(key.name);
    const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : T(key.fallback);
  }

  template <class T>
  void Set(const Key<T>& key, std::type_identity_t<T> value) {
    Put(key.name, std::move(value));
  }

  /// What cannot be written now is tried again next time.
  void Commit();
  /// True once it is plain that changes cannot be kept, so that the game can tell the player.
  bool CannotSave() const { return warned; }

 private:
  using Value = std::variant<int, float, std::string>;
  class Database;

  void Put(std::string_view name, Value value);
  void Open();
  void SetAside() const;
  void Warn(const std::string& reason);

  std::filesystem::path file;
  std::unique_ptr<Database> database;
  std::map<std::string, Value, std::less<>> values;
  std::set<std::string> changed;
  bool warned = false;
};

}  // namespace morvane
