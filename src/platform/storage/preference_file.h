#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <variant>

struct sqlite3;

namespace platform::prefs {

/// The first alternative stands for what another program wrote, in a type that is not ours.
using Value = std::variant<std::monostate, int, float, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

/// The database behind the preference store.
class PreferenceFile {
 public:
  /// Reads all of it into `values`. A damaged file, or one that is not a store of the game, is set
  /// aside, and a new one begun. One that is merely out of reach is left alone, and nothing can be
  /// written in this run. A log found beside the store is applied, and a copy of both kept.
  PreferenceFile(std::string path, Values& values);
  ~PreferenceFile() { Close(); }
  PreferenceFile(const PreferenceFile&) = delete;
  PreferenceFile& operator=(const PreferenceFile&) = delete;

  /// Makes these keys as they are in `values`, in one transaction. Logs why when it cannot.
  bool Write(const std::set<std::string>& keys, const Values& values);
  /// SQLite's result code for why nothing could be written, when the file could not be opened to
  /// write or the disk failed a write; `SQLITE_OK` otherwise.
  int Trouble() const { return trouble; }
  /// Whether that is because the path of the file is too long for SQLite to open.
  bool PathTooLong() const { return pathTooLong; }

 private:
  // These give one of SQLite's result codes.
  int OpenToWrite(Values& values);
  int OpenToRead(Values& values);
  int CheckIntegrity();
  int CheckItIsOurs();
  int ReadAll(Values& values);
  int WriteKey(const std::string& key, const Values& values);
  int Run(const char* sql);

  /// Copies the store and its logs aside when a log is there, before SQLite applies it. Gives the
  /// copy's name, or nothing when there is none.
  std::string CopyAsFound() const;
  /// Keeps that copy when there is one, and otherwise the files as they are.
  bool SetAside(const std::string& copy);
  void Close();

  std::string path;
  sqlite3* database = nullptr;
  int trouble = 0;
  bool pathTooLong = false;
};

}  // namespace platform::prefs
