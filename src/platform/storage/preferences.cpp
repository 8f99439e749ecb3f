/*
 * Keeps the preferences in memory and writes changed keys to the database on a commit. Each setter
 * or deletion records what the key held before, so that a failed write or an abandoned transaction
 * can be undone. Transactions nest: while one is open nothing is written, and the outermost commit
 * writes everything.
 */
#include "platform/storage/preferences.h"

#include <sqlite3.h>
#include <sys/statvfs.h>

#include <filesystem>
#include <optional>
#include <vector>

#include "platform/engine.h"
#include "platform/storage/files.h"
#include "platform/storage/preference_file.h"

namespace platform::prefs {
namespace {

struct Change {
  std::string key;
  // Empty when the key did not exist, so that taking the change back erases it.
  std::optional<Value> before;
};

/// Reads are served from `values`, which runs ahead of the file by `changes`.
struct Store {
  Values values;
  // Must come after `values`, which its constructor fills.
  PreferenceFile file{SaveFilePath("preferences.db"), values};
  std::vector<Change> changes;
  int openTransactions = 0;

  void Put(const std::string& key, std::optional<Value> value) {
    if (value) {
      values[key] = std::move(*value);
    } else {
      values.erase(key);
    }
  }

  void Set(std::string_view key, std::optional<Value> value) {
    const auto found = values.find(key);
    // The key is copied before `values` changes, since `DeleteAll` passes a view of the map's own
    // key, which erasing would leave dangling.
    changes.push_back({std::string(key)});
    if (found != values.end()) changes.back().before = found->second;
    Put(changes.back().key, std::move(value));
  }

  void TakeBackAllBut(std::size_t count) {
    // Newest first: for a key set from 1 to 2 and then to 3, this restores 2 and then 1.
    for (; changes.size() > count; changes.pop_back()) {
      Put(changes.back().key, std::move(changes.back().before));
    }
  }
};

Store& TheStore() { return PerRun<Store>(); }

template <class T>
T Get(std::string_view key, T otherwise) {
  const Values& values = TheStore().values;
  const auto found = values.find(key);
  // A value of another type counts as absent: `GetFloat` on a stored int gives `otherwise`.
  const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
  return value ? *value : otherwise;
}

}  // namespace

bool HasKey(std::string_view key) { return TheStore().values.contains(key); }

bool HoldsInt(std::string_view key) {
  const Values& values = TheStore().values;
  const auto found = values.find(key);
  return found != values.end() && std::holds_alternative<int>(found->second);
}

int GetInt(std::string_view key, int otherwise) { return Get(key, otherwise); }

float GetFloat(std::string_view key, float otherwise) { return Get(key, otherwise); }

std::string GetString(std::string_view key, std::string_view otherwise) {
  return Get(key, std::string(otherwise));
}

void SetInt(std::string_view key, int value) { TheStore().Set(key, value); }

void SetFloat(std::string_view key, float value) { TheStore().Set(key, value); }

void SetString(std::string_view key, std::string_view value) {
  TheStore().Set(key, std::string(value));
}

void DeleteKey(std::string_view key) { TheStore().Set(key, std::nullopt); }

void DeleteAll() {
  const Values& values = TheStore().values;
  while (!values.empty()) DeleteKey(values.begin()->first);
}

bool Commit() {
  Store& store = TheStore();
  // Inside a transaction, true means only that nothing has failed yet.
  if (store.openTransactions > 0 || store.changes.empty()) return true;

  std::set<std::string> keys;
  // A key changed three times is written once, with its latest value.
  for (const Change& change : store.changes) keys.insert(change.key);
  const bool written = store.file.Write(keys, store.values);
  // Brings `values` back to what it was at the last commit, so that reads do not show what was not
  // saved.
  if (!written) store.TakeBackAllBut(0);
  store.changes.clear();
  return written;
}

Trouble WhyChangesMayNotLast() {
  if (TheStore().file.PathTooLong()) return Trouble::kPathTooLong;
  // The low byte is the primary result code: 1544, `SQLITE_READONLY_DIRECTORY`, becomes 8,
  // `SQLITE_READONLY`.
  switch (TheStore().file.Trouble() & 0xff) {
    case SQLITE_OK:
      break;
    case SQLITE_FULL:
      return Trouble::kDiskFull;
    case SQLITE_READONLY:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_AUTH:
      return Trouble::kReadOnly;
    default:
      return Trouble::kOther;
  }
  // No trouble is recorded so far, but a disk without free blocks is reported before a write fails
  // on it.
  struct statvfs disk = {};
  const std::string folder = std::filesystem::path(SaveFilePath("preferences.db")).parent_path();
  return statvfs(folder.c_str(), &disk) == 0 && disk.f_bavail == 0 ? Trouble::kDiskFull
                                                                   : Trouble::kNone;
}

Transaction::Transaction() : earlierChanges(TheStore().changes.size()) {
  ++TheStore().openTransactions;
}

Transaction::~Transaction() {
  if (!open) return;
  --TheStore().openTransactions;
  // Also takes back what inner transactions committed, as their changes came after
  // `earlierChanges`. Older changes stay pending.
  TheStore().TakeBackAllBut(earlierChanges);
}

bool Transaction::Commit() {
  // The count must drop first, or `prefs::Commit` would take this transaction for an open one and
  // write nothing. A second call leaves the count alone.
  if (open) --TheStore().openTransactions;
  open = false;
  return prefs::Commit();
}

}  // namespace platform::prefs
