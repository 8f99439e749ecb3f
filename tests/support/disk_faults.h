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

/// Watches the commits of every database that this process opens from now on. From the `commit`th
/// of those counted from this call, the process is killed as that commit begins, as by a power
/// cut or a task manager; with 0 none is. Meant for a process of its own.
void KillAtCommit(int commit);
/// How many commits have begun since the last `KillAtCommit`.
int CommitsSinceKillWasSet();

}  // namespace wex::testing
