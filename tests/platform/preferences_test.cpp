/*
 * Checks a key-value store kept in an SQLite file, first for what it remembers and then for how it
 * behaves when the file or the disk goes wrong. Values go in through the prefs functions and reach
 * the file with Commit, and Restart marks the border between one run and the next, so that what is
 * read after it comes from disk. The tests on faults put foreign bytes, foreign logs, a full disk,
 * tight permissions or a killed process in the way. They then look at three things: the values the
 * store still gives, the copies it leaves beside itself, and how often the log says "set aside".
 */
#include "platform/storage/preferences.h"

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <map>

#include "platform/log.h"
#include "platform/storage/crypto.h"
#include "platform/storage/files.h"
#include "support/disk_faults.h"
#include "support/engine_test.h"

namespace wex::testing {
namespace {

using namespace platform;
using namespace std::string_literals;
namespace fs = std::filesystem;

class Preferences : public EngineTest {
 protected:
  static std::string Database() { return SaveFilePath("preferences.db"); }
  // Commits whatever else is pending along with this key. The assertion is fatal inside this
  // function alone, so a test that calls it runs on after a failed commit, marked as failed.
  static void Store(const std::string& key, int value) {
    prefs::SetInt(key, value);
    ASSERT_TRUE(prefs::Commit());
  }
};

TEST_F(Preferences, CommittedValuesOutliveTheRunWithTheirTypes) {
  // The s suffix makes the literal a string of its full length, so the zero byte and the \xff
  // after it belong to the value. The quote would end an SQL literal if the value were pasted into
  // a statement, and \xff is not valid UTF-8.
  const std::string awkward = "12'; DROP TABLE preferences; \0\xff"s;
  prefs::SetInt("int", -7);
  // A float with a whole value, which would look like an integer if its type were lost.
  // GetInt("float", 5) below has to give the fallback 5, not 1.
  prefs::SetFloat("float", 1);
  prefs::SetString("text", awkward);
  prefs::SetString("empty", "");
  Store("gone", 1);
  prefs::DeleteKey("gone");
  ASSERT_TRUE(prefs::Commit());
  // Set after the last commit, so the restart must drop it.
  prefs::SetInt("uncommitted", 1);
  Restart();

  EXPECT_EQ(prefs::GetInt("int"), -7);
  EXPECT_EQ(prefs::GetFloat("float"), 1);
  EXPECT_EQ(prefs::GetString("text"), awkward);
  EXPECT_EQ(prefs::GetString("empty", "otherwise"), "");
  EXPECT_EQ(prefs::GetInt("float", 5), 5);
  EXPECT_EQ(prefs::GetString("int", "otherwise"), "otherwise");
  EXPECT_FALSE(prefs::HasKey("gone"));
  EXPECT_FALSE(prefs::HasKey("uncommitted"));

  // The deletion and the new value share the one commit made by Store. After the restart "text" is
  // gone and "int" is 3, neither missing nor its old -7.
  prefs::DeleteAll();
  Store("int", 3);
  Restart();
  EXPECT_FALSE(prefs::HasKey("text"));
  EXPECT_EQ(prefs::GetInt("int"), 3);
}

TEST_F(Preferences, ATransactionIsWrittenWholeOrNotAtAll) {
  Store("coins", 100);
  {
    // The fault concerns "hat", yet "coins" must go back to 100 as well. Inside a transaction the
    // commits made by Store still report success, and the failure comes out when the transaction
    // itself is committed.
    const FailingStore failing("hat");
    prefs::Transaction purchase;
    Store("coins", 40);
    Store("hat", 1);
    EXPECT_FALSE(purchase.Commit());
  }
  {
    // Left without its own Commit, the transaction takes back the DeleteAll when it goes out of
    // scope, although prefs::Commit returned true inside it.
    const prefs::Transaction abandoned;
    prefs::DeleteAll();
    EXPECT_TRUE(prefs::Commit());
  }
  EXPECT_EQ(prefs::GetInt("coins"), 100);
  {
    prefs::Transaction outer;
    Store("boots", 1);
    {
      // The abandoned inner transaction undoes only its own change: "boots" goes from 2 back to 1,
      // and the outer commit then keeps that 1.
      const prefs::Transaction inner;
      Store("boots", 2);
    }
    EXPECT_TRUE(outer.Commit());
  }
  Restart();
  EXPECT_EQ(prefs::GetInt("coins"), 100);
  EXPECT_EQ(prefs::GetInt("boots"), 1);
  EXPECT_FALSE(prefs::HasKey("hat"));
}

TEST_F(Preferences, ADamagedFileIsSetAsideAndNeverOverwritten) {
  // Enough keys to make the file longer than 8192 bytes. The third damaged case overwrites from
  // that offset, and std::string::replace throws if the offset lies past the end.
  for (int i = 0; i < 500; ++i) prefs::SetInt("key " + std::to_string(i), i);
  ASSERT_TRUE(prefs::Commit());
  Restart();
  const std::string sound = ReadFile(Database()).value();
  // Three kinds of damage: no database at all, a sound file cut in half, and one whose beginning
  // is intact while bytes 8192 to 11191 are overwritten. The last still looks like a database from
  // its header.
  const std::pair<std::string, std::string> cases[] = {
      {".damaged", std::string(5000, 'x')},
      {".damaged-2", sound.substr(0, sound.size() / 2)},
      {".damaged-3", std::string(sound).replace(8192, 3000, 3000, '\xff')}};

  // Each round overwrites the healthy store that the round before has left. Restart ends the
  // round, so the new bytes are met by a store that is opened afresh.
  for (const auto& [ending, bytes] : cases) {
    WriteFile(Database(), bytes);
    EXPECT_FALSE(prefs::HasKey("key 1")) << ending;
    Store("fresh", 1);
    Restart();
  }
  // Compared after all the rounds, so a later copy that replaced an earlier one would show up
  // here.
  for (const auto& [ending, bytes] : cases)
    EXPECT_TRUE(ReadFile(Database() + ending) == bytes) << ending;
  EXPECT_EQ(Logged("set aside"), 3);
  EXPECT_EQ(prefs::GetInt("fresh"), 1);
}

/// What another database leaves beside itself while a transaction of `sql` is open: its
/// write-ahead log, or the journal of a rollback that has begun to write into the file.
std::string LogOfAnother(const std::string& journalMode, const std::string& sql) {
  const std::string other = SaveFilePath("other.db");
  sqlite3* database = nullptr;
  sqlite3_open(other.c_str(), &database);
  // With automatic checkpoints off, a write-ahead log keeps its content instead of being folded
  // into the file. With a cache of one page, a large open transaction has to write changed pages
  // into the file early, and the journal must hold their old content by then.
  const std::string setUp = "PRAGMA journal_mode = " + journalMode +
                            "; PRAGMA wal_autocheckpoint = 0; PRAGMA cache_size = 1;"
                            "CREATE TABLE preferences (key TEXT PRIMARY KEY NOT NULL, value);"
                            "INSERT INTO preferences VALUES ('coins', 7)";
  EXPECT_EQ(sqlite3_exec(database, setUp.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
      << sqlite3_errmsg(database);
  // Read while the database is still open, because closing it rolls back an open transaction and
  // can delete the journal.
  const std::string log =
      ReadFile(other + (journalMode == "WAL" ? "-wal" : "-journal")).value_or("");
  // Closes without folding the log into the file. The loop below then removes what is left, so
  // that the next call starts with no "other.db" and its CREATE TABLE does not meet an existing
  // table.
  sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  sqlite3_close(database);
  for (const char* ending : {"", "-wal", "-journal", "-shm"}) fs::remove(other + ending);
  return log;
}

TEST_F(Preferences, AStoreIsKeptAsItWasFoundBeforeALogBesideItIsApplied) {
  for (int i = 0; i < 60; ++i) prefs::SetInt("key " + std::to_string(i), i);
  ASSERT_TRUE(prefs::Commit());
  Restart();
  const std::string sound = ReadFile(Database()).value();
  // The other database's rollback writes its own first pages into the store, and they speak of
  // pages that the store does not have.
  std::string filler = "CREATE TABLE filler (x);";
  std::string spill;
  // The ten filler rows come before BEGIN and are committed, which makes the other database
  // larger. The forty rows of 4000 bytes go into the open transaction, about 160,000 bytes against
  // a cache of one page, and so force it to write into the file.
  for (int i = 0; i < 40; ++i) {
    if (i < 10) filler += "INSERT INTO filler VALUES (randomblob(3000));";
    spill += "INSERT INTO preferences VALUES ('big " + std::to_string(i) + "', randomblob(4000));";
  }
  const struct {
    std::string ending, log, keptAs;
  } cases[] = {
      {"-wal", LogOfAnother("WAL", "DELETE FROM preferences WHERE key = 'coins'"), ".as-found"},
      {"-journal",
       LogOfAnother("DELETE", filler + "BEGIN; UPDATE preferences SET value = 8;" + spill),
       ".damaged"}};

  for (const auto& [ending, log, keptAs] : cases) {
    // LogOfAnother gives an empty string when there was no log to read, so the size is checked
    // before the case relies on it.
    ASSERT_GT(log.size(), 512U) << ending;
    WriteFile(Database(), sound);
    WriteFile(Database() + ending, log);
    // Looking up any key makes the store open its file, and the log beside it has to be copied
    // before SQLite applies it.
    prefs::HasKey("");
    EXPECT_TRUE(ReadFile(Database() + keptAs) == sound) << ending;
    // The log's copy is named after the store's copy plus the same ending, which is where SQLite
    // looks for the log of a database. The two can therefore be opened together.
    EXPECT_TRUE(ReadFile(Database() + keptAs + ending) == log) << ending;
    Restart();
  }
  // Only the journal case counts as damage. The write-ahead log leads to an ".as-found" copy
  // without that message.
  EXPECT_EQ(Logged("set aside"), 1);
}

/// The copies of that kind in the save folder, by name, with a digest of what they hold.
std::map<std::string, std::string> CopiesOf(const std::string& kind) {
  std::map<std::string, std::string> copies;
  // The "x" need not exist; its path only serves to find the save folder. Logs kept beside the
  // copies are passed over, and digests keep a failed comparison short.
  for (const auto& entry : fs::directory_iterator(fs::path(SaveFilePath("x")).parent_path())) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with("preferences.db" + kind) && !name.ends_with("-wal"))
      copies[name] = ToHex(Md5(ReadFile(entry.path()).value()));
  }
  return copies;
}

TEST_F(Preferences, OfTheCopiesSetAsideTheFirstAndTheNewestAreKept) {
  prefs::HasKey("");  // makes the folder
  const std::string log = LogOfAnother("WAL", "DELETE FROM preferences WHERE key = 'coins'");
  const struct {
    std::string kind;
    /// Gives what the copy of this round holds.
    std::function<std::string(int)> leave;
  } cases[] = {{".as-found",
                [&](int round) {
                  // Storing the round number gives each round's file different content. The
                  // restart comes before the log is put beside the store, so the log is found at
                  // the next opening.
                  Store("round", round);
                  Restart();
                  WriteFile(Database() + "-wal", log);
                  return ReadFile(Database()).value();
                }},
               {".damaged", [](int round) {
                  WriteFile(Database(), "damaged " + std::to_string(round));
                  return "damaged " + std::to_string(round);
                }}};

  for (const auto& [kind, leave] : cases) {
    std::map<std::string, std::string> expected;
    for (int round = 1; round <= 7; ++round) {
      const std::string held = leave(round);
      const std::string name =
          "preferences.db" + kind + (round > 1 ? "-" + std::to_string(round) : "");
      // Of seven rounds the copies 1, 5, 6 and 7 remain: the first and the newest three. The
      // numbers go on counting although 2, 3 and 4 are gone, so the last copy ends in "-7".
      if (round == 1 || round >= 5) expected[name] = ToHex(Md5(held));
      prefs::HasKey("");
      Restart();
    }
    // A log of nothing is no reason for a copy, and takes the place of none.
    WriteFile(Database() + "-wal", "");
    prefs::HasKey("");
    Restart();
    EXPECT_EQ(CopiesOf(kind), expected) << kind;
  }
}

TEST_F(Preferences, WhatIsNotAStoreOfTheGameIsSetAsideWhole) {
  // One file is too short to be a database. The other is the text that opens an SQLite header,
  // without the zero byte that ends it and without anything after it.
  const std::string cases[] = {"x", "SQLite format 3"};
  for (const std::string& bytes : cases) {
    WriteFile(Database(), bytes);
    Store("fresh", 1);
    Restart();
    EXPECT_EQ(prefs::GetInt("fresh"), 1) << bytes;
    // GetInt has opened the store again, so another restart is needed before the next case
    // overwrites the file.
    Restart();
  }
  EXPECT_EQ(ReadFile(Database() + ".damaged"), "x");
  EXPECT_EQ(ReadFile(Database() + ".damaged-2"), "SQLite format 3");

  // This leaves a sound SQLite database that lacks the preferences table. It has to be set aside
  // like a damaged one.
  RunSqlOnStore("DROP TABLE preferences; CREATE TABLE scores (name, points)");
  Restart();
  Store("fresh", 2);
  Restart();
  EXPECT_EQ(prefs::GetInt("fresh"), 2);
  sqlite3* aside = nullptr;
  ASSERT_EQ(sqlite3_open((Database() + ".damaged-3").c_str(), &aside), SQLITE_OK);
  // sqlite3_open also succeeds on a missing file by creating it, so it is this query that proves
  // the copy holds the old table. The next one proves that no preferences table was added before
  // the file was set aside.
  EXPECT_EQ(sqlite3_exec(aside, "SELECT * FROM scores", nullptr, nullptr, nullptr), SQLITE_OK);
  EXPECT_NE(sqlite3_exec(aside, "SELECT * FROM preferences", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(aside);
  EXPECT_EQ(Logged("set aside"), 3);
}

TEST_F(Preferences, AFullDiskFailsTheCommitAndKeepsTheOldValues) {
  Store("coins", 100);
  bool committed = true;
  {
    const FullDisk full;
    prefs::SetInt("coins", 0);
    // The result is carried out of the scope and checked once the disk works again. A failed
    // commit must also take back the value in memory: "coins" reads 100 afterwards, not 0.
    committed = prefs::Commit();
  }
  EXPECT_FALSE(committed);
  EXPECT_EQ(prefs::GetInt("coins"), 100);
  Store("later", 1);

  Restart();
  int coinsAtAFullStart = 0;
  {
    // Here the store is opened for the first time in its run while the disk is full. Reading must
    // still work, and the trouble must not be taken for damage.
    const FullDisk full;
    coinsAtAFullStart = prefs::GetInt("coins");
  }
  EXPECT_EQ(coinsAtAFullStart, 100);
  Restart();
  EXPECT_EQ(prefs::GetInt("later"), 1);
  EXPECT_EQ(Logged("set aside"), 0);
}

TEST_F(Preferences, AReadOnlyFolderStillGivesItsValues) {
  Store("coins", 100);
  Restart();
  constexpr uid_t kNobody = 65534;
  const uid_t user = geteuid();
  // The parent folder must let other users through, or the changed user below could not reach the
  // save folder at all.
  fs::permissions(fs::path(config.saveFolder).parent_path(), fs::perms{0755});
  fs::permissions(config.saveFolder, fs::perms{0555});
  fs::permissions(Database(), fs::perms{0444});
  // Permission bits do not bind root, so a run as root gives up its effective user for the part
  // that needs them. Other users run the test as themselves.
  if (user == 0 && seteuid(kNobody) != 0) GTEST_SKIP() << "nothing is read-only for root";

  EXPECT_EQ(prefs::GetInt("coins"), 100);
  prefs::SetInt("coins", 0);
  EXPECT_FALSE(prefs::Commit());
  EXPECT_EQ(prefs::GetInt("coins"), 100);
  EXPECT_EQ(Logged("set aside"), 0);

  // The effective user must come back first, since only a file's owner or root may change its
  // permissions.
  ASSERT_EQ(seteuid(user), 0);
  fs::permissions(config.saveFolder, fs::perms{0755});
}

TEST_F(Preferences, WhatKeepsTheStoreFromBeingWrittenIsToldAtOnce) {
  constexpr uid_t kNobody = 65534;
  const uid_t user = geteuid();
  const std::string folder = config.saveFolder;
  const struct {
    const char* name;
    std::function<void()> setUp;
    prefs::Trouble told;
    bool asNobody;
  } cases[] = {{"a store that is read-only in a folder that is not",
                [&] {
                  fs::permissions(fs::path(folder).parent_path(), fs::perms{0755});
                  fs::permissions(folder, fs::perms::all);
                  fs::permissions(Database(), fs::perms{0444});
                },
                prefs::Trouble::kReadOnly, true},
               {"a path longer than the store can open",
                [&] {
                  // Adds 503 characters in parts of at most 200, so that the whole path is too
                  // long while each folder name stays within the usual limit of 255 bytes.
                  config.saveFolder = folder + "/" + std::string(200, 'x') + "/" +
                                      std::string(200, 'y') + "/" + std::string(100, 'z');
                },
                prefs::Trouble::kPathTooLong, false}};
  for (const auto& [name, setUp, told, asNobody] : cases) {
    SCOPED_TRACE(name);
    Store("coins", 100);
    setUp();
    Restart();
    if (asNobody && user == 0 && seteuid(kNobody) != 0) continue;
    // Asked before anything is written in this run, so the answer cannot come from a failed
    // commit. A read-only store still gives its 100, while behind the long path nothing can be
    // read and the default 0 comes back.
    EXPECT_EQ(prefs::WhyChangesMayNotLast(), told);
    EXPECT_EQ(prefs::GetInt("coins"), asNobody ? 100 : 0);
    ASSERT_EQ(seteuid(user), 0);
    config.saveFolder = folder;
    fs::permissions(folder + "/preferences.db", fs::perms{0644});
    // Brings the restored folder into use before the next case stores its value.
    Restart();
  }
  EXPECT_EQ(Logged("set aside"), 0);
}

constexpr int kKeysInACommit = 20;

// Runs in the child process until it is killed. Every commit gives all the numbered keys the same
// round, so a mixture of rounds would betray a torn commit. It goes on from the stored round, or
// from 1 in an empty store.
[[noreturn]] void CommitForEver(int readyPipe) {
  for (int round = prefs::GetInt("0") + 1;; ++round) {
    for (int key = 0; key < kKeysInACommit; ++key) {
      prefs::SetInt(std::to_string(key), round);
      // The padding changes length with the round, from 0 to 3000 bytes, so commits differ in
      // size. Round 9, for example, writes 9 % 7 * 500 = 1000 bytes for each key.
      prefs::SetString(std::to_string(key) + " padding", std::string(round % 7 * 500UL, 'x'));
    }
    // _exit ends the child without running the exit handlers it inherited from the test program.
    if (!prefs::Commit()) _exit(1);
    // The first pass closes the pipe and thereby tells the parent that one commit is complete.
    // Later passes close -1, which fails without effect.
    close(std::exchange(readyPipe, -1));
  }
}

TEST_F(Preferences, AKilledProcessLeavesAWholeCommit) {
  int lastRound = 0;
  for (int attempt = 0; attempt < 25; ++attempt) {
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    const pid_t writer = fork();
    ASSERT_NE(writer, -1);
    if (writer == 0) CommitForEver(ends[1]);
    // The parent must give up its own writing end, or the read below would wait for ever. That
    // read returns 0 once the child has closed the last one.
    close(ends[1]);
    char nothing = 0;
    EXPECT_EQ(read(ends[0], &nothing, 1), 0);
    close(ends[0]);
    // The wait grows from 0 to 24 * 373 = 8952 microseconds, so the kill lands at different points
    // of the writer's work.
    usleep(attempt * 373);
    kill(writer, SIGKILL);
    waitpid(writer, nullptr, 0);

    // At least one commit was finished before the kill, so the round must have grown since the
    // last attempt.
    EXPECT_LT(lastRound, prefs::GetInt("0"));
    lastRound = prefs::GetInt("0");
    for (int key = 1; key < kKeysInACommit; ++key)
      EXPECT_EQ(prefs::GetInt(std::to_string(key)), lastRound);
    // The parent has read the store by now. It restarts before the next fork, because an open
    // SQLite connection must not be carried into a child process.
    Restart();
  }
}

TEST_F(Preferences, AFileIsReplacedWholeOrNotAtAll) {
  const std::string path = SaveFilePath("picture.png");
  WriteFile(path, "old");
  bool refused = false;
  try {
    const FullDisk full;
    WriteFile(path, "new");
  } catch (const Failure&) {
    refused = true;
  }
  EXPECT_TRUE(refused);
  EXPECT_EQ(ReadFile(path), "old");
  EXPECT_TRUE(RemoveFile(path));
  EXPECT_FALSE(RemoveFile(path));
  // A refused write must leave no temporary file behind either.
  EXPECT_TRUE(fs::is_empty(config.saveFolder));
}

}  // namespace
}  // namespace wex::testing
