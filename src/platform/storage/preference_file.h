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
  /// Reads all of it into `values`. A damaged file is set aside, and a new one begun. One that is
  /// merely out of reach is left alone, and nothing can be written in this run.
  PreferenceFile(std::string path, Values& values);
  ~PreferenceFile() { Close(); }
  PreferenceFile(const PreferenceFile&) = delete;
  PreferenceFile& operator=(const PreferenceFile&) = delete;

  /// Makes these keys as they are in `values`, in one transaction. Logs why when it cannot.
  bool Write(const std::set<std::string>& keys, const Values& values);

 private:
  // These give one of SQLite's result codes.
  int OpenToWrite(Values& values);
  int OpenToRead(Values& values);
  int CheckIntegrity();
  int ReadAll(Values& values);
  int WriteKey(const std::string& key, const Values& values);
  int Run(const char* sql);

  bool SetAside();
  void Close();

  std::string path;
  sqlite3* database = nullptr;
};

}  // namespace platform::prefs
