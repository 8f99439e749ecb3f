#include "platform/storage/preference_file.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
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

}  // namespace

PreferenceFile::PreferenceFile(std::string filePath, Values& values) : path(std::move(filePath)) {
  std::error_code ignored;  // opening the file will tell
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);

  const bool copied = CopyAsFound();
  int result = EmptyOrADatabase(path) ? OpenToWrite(values) : SQLITE_NOTADB;
  if (MeansDamage(result) && SetAside(copied)) result = OpenToWrite(values);
  if (result == SQLITE_OK) {
    if (copied)
      Warn("A log beside the preferences was applied; they were kept as " + path + kAsFound);
    return;
  }

  Warn("Nothing can be saved in " + path + ": " + sqlite3_errstr(result));
  trouble = result;
  if (OpenToRead(values) != SQLITE_OK) values.clear();
  Close();
}

int PreferenceFile::OpenToWrite(Values& values) {
  int result = sqlite3_open(path.c_str(), &database);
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

bool PreferenceFile::CopyAsFound() const {
  namespace fs = std::filesystem;
  std::error_code error;
  const auto present = [&error](const std::string& file) { return fs::exists(file, error); };
  if (std::none_of(kLogs.begin(), kLogs.end(),
                   [&](const char* log) { return present(path + log); })) {
    return false;
  }
  const std::string copy = path + kAsFound;
  RemoveWithLogs(copy);
  bool copied = !present(path) || fs::copy_file(path, copy, error);
  for (const char* log : kLogs) {
    if (copied && present(path + log)) copied = fs::copy_file(path + log, copy + log, error);
  }
  if (copied) return true;
  Warn("The preferences could not be copied before their log was applied: " + error.message());
  RemoveWithLogs(copy);
  return false;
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

bool PreferenceFile::SetAside(bool copied) {
  std::string aside = path + ".damaged";
  for (int copy = 2; FileExists(aside); ++copy) aside = path + ".damaged-" + std::to_string(copy);
  // Closing must not fold the write-ahead log into the damaged file: both are kept as they are.
  if (database) sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  Close();
  // What SQLite made of a store and its log is not what the player had: the copies are.
  const std::string kept = copied ? path + kAsFound : path;
  if (!FileExists(kept) || std::rename(kept.c_str(), aside.c_str()) != 0) return false;
  for (const char* log : kLogs) std::rename((kept + log).c_str(), (aside + log).c_str());
  RemoveWithLogs(path);
  std::remove((path + "-shm").c_str());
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
