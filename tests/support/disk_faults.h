#pragma once

#include <cstdint>
#include <string>

namespace wex::testing {

/// Runs SQL on the run's `preferences.db` through a connection of its own, as another program
/// would. The game sees changed values after a restart.
void RunSqlOnStore(const std::string& sql);

/// While it lives, the database refuses every commit; or only those that write `key`.
class FailingStore {
 public:
  explicit FailingStore(const std::string& key = {});
  ~FailingStore();
  FailingStore(const FailingStore&) = delete;
  FailingStore& operator=(const FailingStore&) = delete;
};

/// While it lives, the process can write to no file. That includes a file that its output goes
/// to, so check what happened afterwards.
class FullDisk {
 public:
  FullDisk();
  ~FullDisk();
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

 private:
  std::uint64_t earlierLimit;
};

/// Kills this process, as a task manager would, when the `commit`th commit from now begins; with 0
/// at none. Only databases opened after the first call are watched. Meant for a process of its own.
void KillAtCommit(int commit);
/// How many commits have begun since the last `KillAtCommit`.
int CommitsSinceKillWasSet();

}  // namespace wex::testing
