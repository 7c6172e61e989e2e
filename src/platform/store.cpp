/*
 * Keeps named values in memory and mirrors them in one SQLite table. The constructor loads the
 * whole table, Put changes the map and notes the name, and Commit writes the noted names in one
 * transaction. A damaged file is renamed and a new one begun. If no writable database can be
 * opened, the values are read once from the file as it stands, `database` stays null, and later
 * changes live only in memory.
 */
#include "platform/store.h"

#include <sqlite3.h>

#include <cmath>
#include <iostream>
#include <limits>
#include <utility>

namespace morvane {
namespace {

// Carries SQLite's message for the full result code but keeps only the low byte, the primary code.
// An extended code such as SQLITE_BUSY_SNAPSHOT, 517, thus becomes 5, SQLITE_BUSY, and Busy
// recognises it.
struct SqlError : std::runtime_error {
  explicit SqlError(int code) : std::runtime_error(sqlite3_errstr(code)), code(code & 0xff) {}
  /// Only these say that the file itself is spoilt; a file that merely cannot be used now stays where it is.
  bool Damaged() const { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB; }
  bool Busy() const { return code == SQLITE_BUSY || code == SQLITE_LOCKED; }
  int code;
};

int Check(int code) {
  if (code != SQLITE_OK && code != SQLITE_ROW && code != SQLITE_DONE) throw SqlError(code);
  return code;
}

/// A URI that reads the file without locking it or creating anything beside it.
std::string ReadOnlyUri(const std::filesystem::path& file) {
  std::string uri = "file:";
  // These three would otherwise be taken for an escape, the start of the parameters or a fragment:
  // "a#1.db" becomes "file:a%231.db?immutable=1".
  for (const char c : file.string())
    uri += c == '%' ? "%25" : c == '?' ? "%3f" : c == '#' ? "%23" : std::string{c};
  return uri + "?immutable=1";
}

}  // namespace

class Store::Database {
 public:
  Database(const std::string& name, int flags) {
    sqlite3* opened = nullptr;
    const int code = sqlite3_open_v2(name.c_str(), &opened, flags, nullptr);
    // SQLite usually hands back a connection even when opening fails. It is taken over before the
    // check, so that it is closed if Check throws.
    connection.reset(opened);
    Check(code);
  }

  void Prepare() {
    sqlite3_busy_timeout(connection.get(), 2000);
    // The value column has no declared type, so SQLite stores an integer, a float or a text as it
    // was bound. Read relies on that to choose the type in the variant.
    Run("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
        "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
    sqlite3_busy_timeout(connection.get(), 20);  // another copy of the game must not stall a frame
  }

  decltype(values) Read() {
    decltype(values) result;
    const Statement select = Compile("SELECT key, value FROM settings");
    sqlite3_stmt* row = select.get();
    while (Check(sqlite3_step(row)) == SQLITE_ROW) {
      const int type = sqlite3_column_type(row, 1);
      if (type == SQLITE_INTEGER && std::in_range<int>(sqlite3_column_int64(row, 1))) {
        result[Text(row, 0)] = sqlite3_column_int(row, 1);
      } else if (type == SQLITE_FLOAT) {
        // One that a float cannot hold is read as never set, like an integer beyond 32 bits.
        const double number = sqlite3_column_double(row, 1);
        // Checked before the cast, because converting a double outside float's range is undefined.
        if (std::abs(number) <= std::numeric_limits<float>::max())
          result[Text(row, 0)] = static_cast<float>(number);
      } else if (type == SQLITE_TEXT) {
        result[Text(row, 0)] = Text(row, 1);
      }
    }
    return result;
  }

  void Write(const decltype(values)& all, const std::set<std::string>& names) {
    // Takes the write lock at once, so a busy file usually shows here, before there is anything to
    // roll back.
    Run("BEGIN IMMEDIATE");
    try {
      const Statement insert = Compile("INSERT OR REPLACE INTO settings VALUES (?, ?)");
      for (const std::string& name : names) {
        Bind(insert.get(), 1, name);
        std::visit([&](const auto& value) { Bind(insert.get(), 2, value); }, all.at(name));
        Check(sqlite3_step(insert.get()));
        // A statement that has been stepped must be reset before it can be bound again.
        sqlite3_reset(insert.get());
      }
      Run("COMMIT");
    } catch (const SqlError&) {
      // The result is ignored, since SQLite may already have rolled back by itself. What the
      // caller needs is the first error.
      sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
      throw;
    }
  }

 private:
  using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

  void Run(const char* sql) { Check(sqlite3_exec(connection.get(), sql, nullptr, nullptr, nullptr)); }

  Statement Compile(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(connection.get(), sql, -1, &statement, nullptr));
    return {statement, sqlite3_finalize};
  }

  static std::string Text(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, sqlite3_column_bytes(row, column)) : "";
  }

  static void Bind(sqlite3_stmt* to, int at, int value) { Check(sqlite3_bind_int(to, at, value)); }
  static void Bind(sqlite3_stmt* to, int at, float value) { Check(sqlite3_bind_double(to, at, value)); }
  // The null destructor means that SQLite does not copy the bytes. They belong to the map and the
  // set passed to Write, which outlive the step.
  static void Bind(sqlite3_stmt* to, int at, const std::string& value) {
    Check(sqlite3_bind_text(to, at, value.data(), static_cast<int>(value.size()), nullptr));
  }

  // sqlite3_close refuses while statements are open, so a Statement must not outlive the Read or
  // Write that compiled it.
  std::unique_ptr<sqlite3, decltype(&sqlite3_close)> connection{nullptr, sqlite3_close};
};

Store::Store(const std::filesystem::path& folder) {
  if (folder.empty()) return;
  file = folder / "morvane.db";
  std::error_code ignored;  // shows up as a file that cannot be opened
  create_directories(folder, ignored);
  try {
    try {
      Open();
    } catch (const SqlError& error) {
      if (!error.Damaged()) throw;
      SetAside();
      Open();
    }
  } catch (const std::exception& error) {
    Warn(error.what());
    try {
      // A temporary connection, closed after the read. `database` stays null, which makes Commit
      // do nothing.
      values = Database(ReadOnlyUri(file), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI).Read();
    } catch (const SqlError&) {
      // Nothing to read either: play from the defaults.
    }
  }
}

Store::~Store() { Commit(); }

// The connection is moved into `database` last. If Prepare or Read throws, it is closed on the way
// out, before the constructor renames the file in SetAside.
void Store::Open() {
  auto opened =
      std::make_unique<Database>(absolute(file).string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
  opened->Prepare();
  values = opened->Read();
  database = std::move(opened);
}

void Store::SetAside() const {
  std::string aside;
  // Takes the first free number: with ".damaged-1" already there, the file becomes ".damaged-2".
  for (int n = 1; aside.empty() || std::filesystem::exists(aside); ++n) {
    aside = file.string() + ".damaged-" + std::to_string(n);
  }
  std::filesystem::rename(file, aside);
  // The side files may not exist, so their errors are dropped. They move along because they belong
  // to the old database, not to the new one that gets its name.
  std::error_code absent;
  for (const char* suffix : {"-wal", "-shm"})
    std::filesystem::rename(file.string() + suffix, aside + suffix, absent);
  std::cerr << "morvane: the saved progress is unreadable; it was kept as " << aside << "\n";
}

void Store::Put(std::string_view name, Value value) {
  const auto [entry, added] = values.try_emplace(std::string(name), value);
  // Setting a value again to what it was costs no write. An int and a float never compare equal
  // here, as the variant compares the type first.
  if (!added && entry->second == value) return;
  entry->second = std::move(value);
  changed.insert(entry->first);
}

void Store::Commit() {
  if (!database || changed.empty()) return;
  try {
    database->Write(values, changed);
    // Reached only if the transaction went through. After an error the names stay, and the next
    // Commit writes their values as they are by then.
    changed.clear();
  } catch (const SqlError& error) {
    // A lock held by someone else may soon be gone, so it does not count as being unable to save.
    if (!error.Busy()) Warn(error.what());
  }
}

void Store::Warn(const std::string& reason) {
  if (std::exchange(warned, true)) return;
  std::cerr << "morvane: progress cannot be saved to " << file.string() << ": " << reason << "\n";
}

}  // namespace morvane
