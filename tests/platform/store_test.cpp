/*
 * Checks how a Store keeps values under typed keys in the SQLite file morvane.db, and what it does
 * when that file cannot be used. Most tests write through one Store, let it go, and read through a
 * new one on the same folder, so that the values must have passed through the file. Sql reaches
 * the same file over a plain SQLite connection, to plant rows or to see what is really there.
 * InAnotherProcess runs the cases that kill the process, limit it, or are judged by what they
 * print.
 */
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>

#include "support.h"

namespace morvane {
namespace {

using testing::HasSubstr;

// Its default is 3 rather than 0, so that falling back to the default can be told from reading a
// zero.
constexpr Key<int> count{"count", 3};
constexpr Key<float> volume{"volume"};
constexpr Key<std::string> nick{"nick"};

/// Runs the function in another process, and returns what that wrote to stderr.
std::string InAnotherProcess(const std::function<void()>& run) {
  std::array<int, 2> ends{};
  EXPECT_EQ(pipe(ends.data()), 0);
  const pid_t child = fork();
  if (child == 0) {
    // From here on the child's stderr is the pipe, for std::cerr as well as for anything that
    // writes to the descriptor itself.
    dup2(ends[1], STDERR_FILENO);
    run();
    // Leaves at once, so that the child neither goes on with the parent's remaining tests nor runs
    // its exit handlers. What `run` made on its own stack is destroyed by now.
    _exit(0);
  }
  // The parent must drop its own writing end before it reads: a pipe ends only when no process
  // holds that end open, so the loop below would otherwise wait for ever.
  close(ends[1]);
  std::string text;
  for (char c = 0; read(ends[0], &c, 1) == 1;) text += c;
  close(ends[0]);
  // Clears up the ended child. Its status is not looked at, so a test judges the child by its text
  // and by the file it leaves.
  waitpid(child, nullptr, 0);
  return text;
}

/// Runs SQL on the store's file as another program would, and returns the first column of its last row.
int Sql(const TempFolder& folder, const std::string& sql) {
  sqlite3* other = nullptr;
  sqlite3_open((folder.path / "morvane.db").c_str(), &other);
  int found = 0;
  // The callback runs once for each row and overwrites `found`, which is why the last row wins.
  // The 0 after the comma tells SQLite to go on to the next row. SQL that yields no rows leaves
  // the result at 0.
  sqlite3_exec(
      other, sql.c_str(),
      [](void* into, int, char** row, char**) { return *static_cast<int*>(into) = std::atoi(row[0]), 0; },
      &found, nullptr);
  sqlite3_close(other);
  return found;
}

TEST(Store, KeepsEachTypeAndReadsAWrongTypeAsTheDefault) {
  const TempFolder folder;
  {
    // Nothing here calls Commit: the block ends the store, and the values must be in the file by
    // then.
    Store store(folder.path);
    // Puts a text under the name that `count` reads as an integer, so the read below must give 3.
    store.Set(Key<std::string>{"count"}, "many");
    store.Set(volume, -6.0f);
    // The quote would end an SQL string early if the text were pasted into a statement, and the ë
    // takes two bytes.
    store.Set(nick, "Zoë'); DROP TABLE settings;--");
  }
  const Store store(folder.path);
  EXPECT_EQ(store.Get(count), 3);
  EXPECT_EQ(store.Get(volume), -6.0f);
  EXPECT_EQ(store.Get(nick), "Zoë'); DROP TABLE settings;--");
}

TEST(Store, AValueInTheFileThatItsKeyCannotHoldReadsAsTheDefault) {
  // `stored` is an SQL literal, or null for no row at all. The other fields are what each of the
  // three keys should then read.
  struct Case {
    const char* stored;
    int count;
    float volume;
    std::string nick;
  };
  // Integers are of 32 bits and floats of 32 bits, and a key keeps to its own type.
  const Case cases[]{
      {nullptr, 3, 0, ""},                  // never set
      {"7", 7, 0, ""},                      // an integer
      {"-2147483648", -2147483648, 0, ""},  // the lowest of 32 bits
      {"2147483648", 3, 0, ""},             // beyond 32 bits
      {"-6.5", 3, -6.5f, ""},               // a float
      {"1e39", 3, 0, ""},                   // beyond a float
      {"'7'", 3, 0, "7"},                   // a text of digits
      {"''", 3, 0, ""},                     // an empty text
      {"NULL", 3, 0, ""},                   // nothing
      {"x'00ff'", 3, 0, ""},                // bytes
  };
  for (const Case& c : cases) {
    const TempFolder folder;
    // This short-lived store creates the file and its table, and is gone before the rows go in.
    // Its key is none of the three below, so the inserts do not clash with it.
    Store(folder.path).Set(Key<int>{"other"}, 1);
    if (c.stored) {
      // The same literal goes under all three names, so one case shows which type takes it and
      // which fall back: 7 reads as 7, 0 and an empty text.
      for (const char* key : {"count", "volume", "nick"}) {
        Sql(folder, "INSERT INTO settings VALUES ('" + std::string(key) + "', " + c.stored + ")");
      }
    }
    const Store store(folder.path);
    SCOPED_TRACE(c.stored ? c.stored : "nothing");
    EXPECT_EQ(store.Get(count), c.count);
    EXPECT_EQ(store.Get(volume), c.volume);
    EXPECT_EQ(store.Get(nick), c.nick);
  }
}

TEST(Store, WhatWasSetBeforeASceneLoadOrASecondAgoSurvivesAKill) {
  const std::array<std::function<void(Driver&)>, 2> ways{[](Driver& play) { play.game.LoadSceneNow(0); },
                                                         [](Driver& play) { play.Wait(1s); }};
  for (const auto& goOn : ways) {
    const TempFolder folder;
    InAnotherProcess([&] {
      Driver play({.dataFolder = folder.path});
      play.game.store.Set(count, 42);
      goOn(play);
      // This signal cannot be caught, so no destructor gets to save anything: the 42 must have
      // reached the file during `goOn`.
      raise(SIGKILL);
    });
    EXPECT_EQ(Store(folder.path).Get(count), 42);
  }
}

TEST(Store, ADamagedFileIsSetAsideAndNeverOverwritten) {
  const TempFolder folder;
  // Both rounds use one folder, so the second finds a damaged file already set aside and must take
  // the next number.
  for (const std::string number : {"1", "2"}) {
    folder.Write("morvane.db", std::string(5000, number[0]));
    EXPECT_THAT(InAnotherProcess([&] { Store(folder.path).Set(volume, -1.0f); }),
                HasSubstr("damaged-" + number));
    // The full 5000 bytes show that the file was moved as it was, not emptied or written over.
    EXPECT_EQ(file_size(folder.path / ("morvane.db.damaged-" + number)), 5000U);
    EXPECT_EQ(Store(folder.path).Get(volume), -1.0f);
  }
}

TEST(Store, AFileOfAnotherLayoutIsLeftAloneAndPlayGoesOn) {
  const TempFolder folder;
  Sql(folder,
      "CREATE TABLE settings (name TEXT PRIMARY KEY, amount); INSERT INTO settings VALUES ('count', 9)");

  const std::string said = InAnotherProcess([&] {
    Store store(folder.path);
    // The row cannot be read through this layout, so the count starts from its default: 3 + 1 = 4,
    // held in memory only.
    store.Set(count, store.Get(count) + 1);
    std::cerr << "counted " << store.Get(count);
  });
  // The pattern must match the whole text, so a second warning would fail it.
  EXPECT_THAT(said, testing::MatchesRegex("morvane: progress cannot be saved[^\n]*\ncounted 4"));
  EXPECT_FALSE(exists(folder.path / "morvane.db.damaged-1"));
  EXPECT_EQ(Sql(folder, "SELECT amount FROM settings WHERE name = 'count'"), 9);
}

TEST(Store, TwoCopiesShareOneFile) {
  const TempFolder folder;
  Store first(folder.path), second(folder.path);
  first.Set(count, 1);
  second.Set(nick, "second");
  // Each store has a change that the other has not seen. Saving the second must not undo the
  // first.
  first.Commit();
  second.Commit();

  // A copy in the middle of a commit holds the file for a moment: the other says nothing and saves later.
  sqlite3* busy = nullptr;
  sqlite3_open((folder.path / "morvane.db").c_str(), &busy);
  // Takes SQLite's write lock at once, though nothing is written, so the commit below finds the
  // file held.
  sqlite3_exec(busy, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
  first.Set(volume, -3.0f);
  first.Commit();
  sqlite3_exec(busy, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(busy);
  EXPECT_FALSE(first.CannotSave());
  // The volume must still be waiting after the commit that could not go through.
  first.Commit();

  const Store later(folder.path);
  EXPECT_EQ(later.Get(count), 1);
  EXPECT_EQ(later.Get(nick), "second");
  EXPECT_EQ(later.Get(volume), -3.0f);
}

TEST(Store, AFullDiskOrAReadOnlyFolderGivesOneWarningAndPlayGoesOn) {
  using std::filesystem::perms;
  const auto fillTheDisk = [](const TempFolder&) {
    // Writing past the limit raises this signal, which would end the process. Once ignored, the
    // write fails with an error instead, as on a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{40000, 40000};
    setrlimit(RLIMIT_FSIZE, &limit);
  };
  const auto forbidWriting = [](const TempFolder& folder) {
    permissions(folder.path / "morvane.db", perms{0444});
    permissions(folder.path, perms{0555});
    constexpr uid_t nobody = 65534;  // root may write anywhere
    // If root cannot be given up, the child leaves without printing, and the match on its text
    // fails.
    if (geteuid() == 0 && setuid(nobody) != 0) _exit(1);
  };
  // The plus turns each lambda into a plain function pointer, as a braced list needs one type for
  // all its items.
  for (const auto& spoil : {+fillTheDisk, +forbidWriting}) {
    const TempFolder folder;
    Store(folder.path).Set(count, 7);
    const std::string said = InAnotherProcess([&] {
      spoil(folder);
      Store store(folder.path);
      // From the 7 saved beforehand, a hundred steps make 107 in memory, and a hundred commits may
      // still warn only once.
      for (int i = 0; i < 100; ++i) {
        store.Set(count, store.Get(count) + 1);
        store.Commit();
      }
      std::cerr << "counted " << store.Get(count);
    });
    permissions(folder.path, perms{0700});
    EXPECT_THAT(said, testing::MatchesRegex("morvane: progress cannot be saved[^\n]*\ncounted 107"));
    // Some commits may get through before the limit is met, so the exact number is open, but the 7
    // must not be lost.
    EXPECT_GE(Store(folder.path).Get(count), 7);
  }
}

}  // namespace
}  // namespace morvane
