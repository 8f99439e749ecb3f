#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// The preference store: typed values by key, in `preferences.db` of the save folder. A change
/// reads back at once, and lasts once it is committed.
namespace platform::prefs {

bool HasKey(std::string_view key);
/// Whether the key holds a whole number, as opposed to nothing or a value of another type.
bool HoldsInt(std::string_view key);
// A key that is missing, or holds another type, gives `otherwise`.
int GetInt(std::string_view key, int otherwise = 0);
float GetFloat(std::string_view key, float otherwise = 0);
std::string GetString(std::string_view key, std::string_view otherwise = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
void DeleteKey(std::string_view key);
void DeleteAll();

/// Writes all changes since the last commit, or none of them: when it fails it logs why, takes
/// them back and gives false.
[[nodiscard]] bool Commit();

/// Why what changes in this run may not last: the store could not be opened to write, or the disk
/// failed a commit, or has no room left. Anything but `kNone` means that nothing may be kept.
enum class Trouble { kNone, kDiskFull, kReadOnly, kPathTooLong, kOther };
Trouble WhyChangesMayNotLast();

/// Joins the commits made during its life into one. They report success and write nothing, and it
/// is this one's `Commit` that tells. Ending without that takes its changes back. They can nest.
class Transaction {
 public:
  Transaction();
  ~Transaction();
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;

  [[nodiscard]] bool Commit();

 private:
  std::size_t earlierChanges;
  bool open = true;
};

}  // namespace platform::prefs
