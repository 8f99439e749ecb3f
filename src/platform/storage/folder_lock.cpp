#include "platform/storage/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/storage/files.h"

namespace platform {
namespace {

constexpr char kLockFile[] = "wex.lock";

/// The open lock file. Closing it lets go, so does the end of the process. A copy of the process
/// made by `fork` shares the file, but is not the holder.
struct Lock {
  int file = -1;
  pid_t holder = 0;

  bool Held() const { return file >= 0 && holder == getpid(); }

  Lock() = default;
  Lock(const Lock&) = delete;
  Lock& operator=(const Lock&) = delete;
  ~Lock() {
    if (Held()) close(file);
  }
};

Lock& TheLock() { return PerRun<Lock>(); }

}  // namespace

bool HoldSaveFolder() {
  Lock& lock = TheLock();
  if (lock.Held()) return true;
  const std::string path = SaveFilePath(kLockFile);
  std::error_code ignored;  // opening the file will tell
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
  // Not handed on to programs that this one starts, which could outlive it.
  const int file = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (file < 0) {
    // A folder where nothing can be written locks nobody out; the store will say what it can.
    Log("The save folder cannot be locked: " + path);
    return true;
  }
  if (flock(file, LOCK_EX | LOCK_NB) != 0) {
    close(file);
    return false;
  }
  lock.file = file;
  lock.holder = getpid();
  return true;
}

void LeaveNoteForLaterCopies(std::string_view note) {
  const Lock& lock = TheLock();
  if (!lock.Held()) return;
  const int file = lock.file;
  const bool written = ftruncate(file, 0) == 0 && pwrite(file, note.data(), note.size(), 0) ==
                                                      static_cast<ssize_t>(note.size());
  if (!written) Log("No note could be left in the save folder's lock");
}

std::string NoteOfTheHolder() { return ReadFile(SaveFilePath(kLockFile)).value_or(""); }

}  // namespace platform
