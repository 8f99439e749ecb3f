#include "platform/storage/preference_file.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <utility>

#include "platform/log.h"
#include "platform/storage/files.h"
#include "platform/strings.h"

namespace platform::prefs {
namespace {

/// A second game on the same computer holds the file for far less than this.
constexpr int kBusyMilliseconds = 250;

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

/// Null when the SQL does not fit the database; `sqlite3_errcode` then says why.
Statement Prepare(sqlite3* database, const char* sql) {
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
  return {statement, sqlite3_finalize};
}

std::string TextAt(sqlite3_stmt* row, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  return text ? std::string(text, sqlite3_column_bytes(row, column)) : "";
}

Value ValueAt(sqlite3_stmt* row, int column) {
  switch (sqlite3_column_type(row, column)) {
    case SQLITE_INTEGER:
      if (!std::in_range<int>(sqlite3_column_int64(row, column))) return {};
      return sqlite3_column_int(row, column);
    case SQLITE_FLOAT:
      return static_cast<float>(sqlite3_column_double(row, column));
    case SQLITE_TEXT:
      return TextAt(row, column);
    default:
      return {};
  }
}

void Bind(sqlite3_stmt* statement, int place, const Value& value) {
  if (const auto* whole = std::get_if<int>(&value)) {
    sqlite3_bind_int(statement, place, *whole);
  } else if (const auto* real = std::get_if<float>(&value)) {
    sqlite3_bind_double(statement, place, *real);
  } else if (const auto* text = std::get_if<std::string>(&value)) {
    sqlite3_bind_text64(statement, place, text->data(), text->size(), SQLITE_TRANSIENT,
                        SQLITE_UTF8);
  }
}

/// `SQLITE_ERROR` is what a sound database with another kind of table gives.
bool MeansDamage(int result) {
  return result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
}

/// What SQLite applies to a database when it opens it. Nothing says which database a log is of.
constexpr std::array<const char*, 2> kLogs = {"-wal", "-journal"};
/// Where the store and its logs are copied before a log is applied to them.
constexpr char kAsFound[] = ".as-found";
constexpr char kDamaged[] = ".damaged";
/// Of each kind of copy set aside, the first and the newest are kept, this many in all.
constexpr int kCopiesKept = 4;

/// SQLite takes a file shorter than its header for an empty database, and would begin one over it.
bool EmptyOrADatabase(const std::string& path) {
  constexpr std::string_view kHeader("SQLite format 3\0", 16);
  std::ifstream file(path, std::ios::binary);
  std::string start(kHeader.size(), '\0');
  file.read(start.data(), static_cast<std::streamsize>(start.size()));
  return file.gcount() == 0 || (file.gcount() == std::ssize(kHeader) && start == kHeader);
}

void RemoveWithLogs(const std::string& path) {
  std::remove(path.c_str());
  for (const char* log : kLogs) std::remove((path + log).c_str());
}

/// SQLite opens no file whose whole path, with the longest ending of a log, is longer than this.
bool TooLongToOpen(const std::string& path) {
  constexpr std::string_view kLongestEnding = "-journal";
  std::error_code error;
  const std::string whole = std::filesystem::absolute(path, error).string();
  const sqlite3_vfs* files = sqlite3_vfs_find(nullptr);
  return files &&
         whole.size() + kLongestEnding.size() > static_cast<std::size_t>(files->mxPathname);
}

/// A log that holds nothing, as a program that only reads leaves, changes nothing either.
bool HoldsALog(const std::string& path) {
  std::error_code error;
  return std::ranges::any_of(kLogs, [&](const char* log) {
    const auto size = std::filesystem::file_size(path + log, error);
    return !error && size > 0;
  });
}

/// The copies of that kind, by number: "" is the first, and "-<n>" the nth.
std::set<int> CopiesOf(const std::string& kind) {
  namespace fs = std::filesystem;
  const fs::path named(kind);
  std::set<int> numbers;
  std::error_code error;
  for (fs::directory_iterator entry(named.parent_path(), error), end; !error && entry != end;
       entry.increment(error)) {
    const std::string name = entry->path().filename().string();
    if (!name.starts_with(named.filename().string())) continue;
    std::string_view rest = std::string_view(name).substr(named.filename().string().size());
    int number = 1;
    if (rest.starts_with('-') && rest.size() > 1 &&
        std::isdigit(static_cast<unsigned char>(rest[1]))) {
      const auto [end, failure] =
          std::from_chars(rest.data() + 1, rest.data() + rest.size(), number);
      if (failure != std::errc{}) continue;
      rest.remove_prefix(static_cast<std::size_t>(end - rest.data()));
    }
    if (rest.empty() || std::ranges::any_of(kLogs, [&](const char* log) { return rest == log; }))
      numbers.insert(number);
  }
  return numbers;
}

std::string CopyName(const std::string& kind, int number) {
  return number == 1 ? kind : kind + "-" + std::to_string(number);
}

/// The name for one more copy of that kind, after the newest.
std::string NextCopy(const std::string& kind) {
  const std::set<int> numbers = CopiesOf(kind);
  return CopyName(kind, numbers.empty() ? 1 : *numbers.rbegin() + 1);
}

/// Removes the copies of that kind after the first, from the oldest on, until the first and the
/// newest are left.
void KeepFirstAndNewest(const std::string& kind) {
  std::set<int> numbers = CopiesOf(kind);
  while (std::ssize(numbers) > kCopiesKept) {
    const int oldest = *std::next(numbers.begin());
    RemoveWithLogs(CopyName(kind, oldest));
    numbers.erase(oldest);
  }
}

}  // namespace

PreferenceFile::PreferenceFile(std::string filePath, Values& values) : path(std::move(filePath)) {
  std::error_code ignored;  // opening the file will tell
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);

  const std::string copy = CopyAsFound();
  int result = EmptyOrADatabase(path) ? OpenToWrite(values) : SQLITE_NOTADB;
  if (MeansDamage(result) && SetAside(copy)) result = OpenToWrite(values);
  if (result == SQLITE_OK) {
    if (!copy.empty()) Warn("A log beside the preferences was applied; they were kept as " + copy);
    return;
  }

  pathTooLong = (result & 0xff) == SQLITE_CANTOPEN && TooLongToOpen(path);
  Warn("Nothing can be saved in " + path + ": " +
       (pathTooLong ? std::string("its path is too long") : sqlite3_errstr(result)));
  trouble = result;
  if (OpenToRead(values) != SQLITE_OK) values.clear();
  Close();
}

int PreferenceFile::OpenToWrite(Values& values) {
  int result = sqlite3_open(path.c_str(), &database);
  // SQLite opens a file that it may not write only to read, and says so at the first write.
  if (result == SQLITE_OK && sqlite3_db_readonly(database, "main") == 1) result = SQLITE_READONLY;
  if (result == SQLITE_OK) result = sqlite3_busy_timeout(database, kBusyMilliseconds);
  if (result == SQLITE_OK) result = CheckIntegrity();
  if (result == SQLITE_OK) result = CheckItIsOurs();
  if (result == SQLITE_OK) {
    // With a write-ahead log, NORMAL can lose the last commits to a power cut but never mixes them.
    result =
        Run("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
            "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY NOT NULL, value)");
  }
  return result == SQLITE_OK ? ReadAll(values) : result;
}

int PreferenceFile::OpenToRead(Values& values) {
  Close();
  // Only an immutable database can be read without making files beside it.
  const std::string escaped =
      ReplaceAll(ReplaceAll(ReplaceAll(path, "%", "%25"), "?", "%3f"), "#", "%23");
  const int result = sqlite3_open_v2(("file:" + escaped + "?immutable=1").c_str(), &database,
                                     SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
  return result == SQLITE_OK ? ReadAll(values) : result;
}

int PreferenceFile::CheckIntegrity() {
  const Statement check = Prepare(database, "PRAGMA integrity_check(1)");
  if (!check || sqlite3_step(check.get()) != SQLITE_ROW) return sqlite3_errcode(database);
  return TextAt(check.get(), 0) == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
}

int PreferenceFile::CheckItIsOurs() {
  // A database with no table at all is one that a first run began and never finished.
  const Statement tables =
      Prepare(database,
              "SELECT count(*), sum(name = 'preferences') FROM sqlite_master WHERE type = 'table'");
  if (!tables || sqlite3_step(tables.get()) != SQLITE_ROW) return sqlite3_errcode(database);
  const bool others = sqlite3_column_int(tables.get(), 0) > 0;
  return others && sqlite3_column_int(tables.get(), 1) == 0 ? SQLITE_NOTADB : SQLITE_OK;
}

std::string PreferenceFile::CopyAsFound() const {
  namespace fs = std::filesystem;
  if (!HoldsALog(path)) return {};
  std::error_code error;
  const auto present = [&error](const std::string& file) { return fs::exists(file, error); };
  const std::string copy = NextCopy(path + kAsFound);
  bool copied = !present(path) || fs::copy_file(path, copy, error);
  for (const char* log : kLogs) {
    if (copied && present(path + log)) copied = fs::copy_file(path + log, copy + log, error);
  }
  if (copied) {
    KeepFirstAndNewest(path + kAsFound);
    return copy;
  }
  Warn("The preferences could not be copied before their log was applied: " + error.message());
  RemoveWithLogs(copy);
  return {};
}

int PreferenceFile::ReadAll(Values& values) {
  values.clear();
  const Statement rows = Prepare(database, "SELECT key, value FROM preferences");
  if (!rows) return sqlite3_errcode(database);
  int result = sqlite3_step(rows.get());
  for (; result == SQLITE_ROW; result = sqlite3_step(rows.get())) {
    values[TextAt(rows.get(), 0)] = ValueAt(rows.get(), 1);
  }
  return result == SQLITE_DONE ? SQLITE_OK : result;
}

bool PreferenceFile::SetAside(const std::string& copy) {
  // Closing must not fold the write-ahead log into the damaged file: both are kept as they are.
  if (database) sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  Close();
  // What SQLite made of a store and its log is not what the player had: the copies are.
  const std::string kept = copy.empty() ? path : copy;
  if (!FileExists(kept)) return false;
  const std::string aside = NextCopy(path + kDamaged);
  if (std::rename(kept.c_str(), aside.c_str()) != 0) return false;
  for (const char* log : kLogs) std::rename((kept + log).c_str(), (aside + log).c_str());
  RemoveWithLogs(path);
  std::remove((path + "-shm").c_str());
  KeepFirstAndNewest(path + kDamaged);
  Warn("The preferences were damaged, and have been set aside as " + aside);
  return true;
}

bool PreferenceFile::Write(const std::set<std::string>& keys, const Values& values) {
  if (!database) return false;
  int result = Run("BEGIN IMMEDIATE");
  for (const std::string& key : keys) {
    if (result == SQLITE_OK) result = WriteKey(key, values);
  }
  if (result == SQLITE_OK) result = Run("COMMIT");
  if (result == SQLITE_OK) return true;

  Warn(std::string("The preferences could not be saved: ") + sqlite3_errstr(result));
  // What the disk refuses, as opposed to what the database itself rejects.
  const int kind = result & 0xff;
  if (kind == SQLITE_FULL || kind == SQLITE_IOERR || kind == SQLITE_READONLY) trouble = result;
  Run("ROLLBACK");
  return false;
}

int PreferenceFile::WriteKey(const std::string& key, const Values& values) {
  const auto found = values.find(key);
  const Statement statement = Prepare(
      database, found == values.end() ? "DELETE FROM preferences WHERE key = ?"
                                      : "REPLACE INTO preferences (key, value) VALUES (?, ?)");
  if (!statement) return sqlite3_errcode(database);
  Bind(statement.get(), 1, key);
  if (found != values.end()) Bind(statement.get(), 2, found->second);
  const int result = sqlite3_step(statement.get());
  return result == SQLITE_DONE ? SQLITE_OK : result;
}

int PreferenceFile::Run(const char* sql) {
  return sqlite3_exec(database, sql, nullptr, nullptr, nullptr);
}

void PreferenceFile::Close() { sqlite3_close(std::exchange(database, nullptr)); }

}  // namespace platform::prefs
