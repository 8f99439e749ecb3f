/*
 * Makes storage fail on purpose in three ways: death at a chosen commit, a database that refuses
 * writes, and a process that may not write to files. The last two are undone by destructors, while
 * the kill setting stays until it is set again.
 */
#include "support/disk_faults.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <utility>

#include "platform/storage/files.h"
#include "platform/storage/preferences.h"

namespace wex::testing {
namespace {

int killAt = 0;
int commits = 0;

int CountCommit(void* /*unused*/) {
  // Counting comes first, so the number is at least 1 and a killAt of 0 never matches. SIGKILL
  // cannot be caught, so no cleanup runs.
  if (++commits == killAt) kill(getpid(), SIGKILL);
  // Zero lets the commit go on; any other value would turn it into a rollback.
  return 0;
}

// SQLite calls this for each connection as it opens, which is how connections made elsewhere get
// the hook.
int WatchCommits(sqlite3* database, const char** /*error*/, const sqlite3_api_routines* /*api*/) {
  sqlite3_commit_hook(database, CountCommit, nullptr);
  return SQLITE_OK;
}

std::uint64_t SwapFileSizeLimit(std::uint64_t bytes) {
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  // Only the soft limit changes. The hard limit stays, so the process may raise the soft one
  // again.
  const std::uint64_t earlier = std::exchange(limit.rlim_cur, bytes);
  setrlimit(RLIMIT_FSIZE, &limit);
  return earlier;
}

}  // namespace

void KillAtCommit(int commit) {
  // Registering the same function again changes nothing.
  sqlite3_auto_extension(reinterpret_cast<void (*)()>(WatchCommits));
  killAt = commit;
  commits = 0;
}

int CommitsSinceKillWasSet() { return commits; }

void RunSqlOnStore(const std::string& sql) {
  platform::prefs::HasKey("");  // makes the file
  sqlite3* database = nullptr;
  sqlite3_open(platform::SaveFilePath("preferences.db").c_str(), &database);
  EXPECT_EQ(sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
      << sqlite3_errmsg(database) << " in " << sql;
  sqlite3_close(database);
}

FailingStore::FailingStore(const std::string& key) {
  const std::string when = key.empty() ? "" : "WHEN NEW.key = '" + key + "'";
  // ABORT undoes the statement and returns an error to its caller.
  const std::string refuse = " BEGIN SELECT RAISE(ABORT, 'refused'); END;";
  RunSqlOnStore("CREATE TRIGGER refuse_writes BEFORE INSERT ON preferences " + when + refuse);
  if (key.empty())
    RunSqlOnStore("CREATE TRIGGER refuse_deletes BEFORE DELETE ON preferences" + refuse);
}

FailingStore::~FailingStore() {
  // The trigger for deletes exists only when no key was given.
  RunSqlOnStore("DROP TRIGGER refuse_writes; DROP TRIGGER IF EXISTS refuse_deletes");
}

FullDisk::FullDisk() {
  // Must come before the limit: by default this signal ends the process, but when ignored the
  // write fails with an error.
  std::signal(SIGXFSZ, SIG_IGN);
  earlierLimit = SwapFileSizeLimit(0);
}

FullDisk::~FullDisk() {
  // The limit is lifted first, so that no write can meet the signal's default action.
  SwapFileSizeLimit(earlierLimit);
  std::signal(SIGXFSZ, SIG_DFL);
}

}  // namespace wex::testing
