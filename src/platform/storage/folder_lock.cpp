#include "platform/storage/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/storage/files.h"

namespace platform {
namespace {

/// Where the holder leaves its note for later copies.
constexpr char kNoteFile[] = "wex.lock";

/// The open save folder, locked. Closing it lets go, so does the end of the process. A copy of the
/// process made by `fork` shares it, but is not the holder.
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
  const std::string folder = std::filesystem::path(SaveFilePath(kNoteFile)).parent_path();
  std::error_code ignored;  // opening the folder will tell
  std::filesystem::create_directories(folder, ignored);
  // The folder itself, which can be had whoever made what lies in it, and which is not replaced by
  // a new note. Not handed on to programs that this one starts, which could outlive it.
  const int file = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (file < 0) {
    // A folder that cannot be read locks nobody out; the store will say what it can.
    Warn("The save folder cannot be locked: " + folder);
    return true;
  }
  if (flock(file, LOCK_EX | LOCK_NB) != 0) {
    const int reason = errno;
    close(file);
    if (reason == EWOULDBLOCK) return false;
    // As on a file system that has no locks: only another copy's lock keeps this one out.
    Warn("The save folder cannot be locked: " + folder + ": " + std::strerror(reason));
    return true;
  }
  lock.file = file;
  lock.holder = getpid();
  return true;
}

void LeaveNoteForLaterCopies(std::string_view note) {
  if (!TheLock().Held()) return;
  try {
    // A new file in the place of the old one, so that a reader finds one note or the other.
    WriteFile(SaveFilePath(kNoteFile), note);
  } catch (const Failure& failure) {
    Warn(std::string("No note could be left in the save folder: ") + failure.what());
  }
}

std::string NoteOfTheHolder() { return ReadFile(SaveFilePath(kNoteFile)).value_or(""); }

}  // namespace platform
