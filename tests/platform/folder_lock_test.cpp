/*
 * Checks that one process at a time can hold the save folder, using real child processes as
 * rivals. A child takes the folder, leaves a note and reports through a pipe, so the test goes on
 * only once the rival is in place. Killing the child has to free the folder. Other tests cover a
 * lock file that cannot be written, leftover drafts, and a note read while it is being changed.
 */
#include "platform/storage/folder_lock.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "platform/storage/files.h"
#include "support/engine_test.h"

namespace wex::testing {
namespace {

using namespace platform;
namespace fs = std::filesystem;

/// Another process on the same save folder, which holds it until it is killed. A restless one
/// changes its note all the while.
class Holder {
 public:
  explicit Holder(bool restless = false) {
    int ready[2];
    EXPECT_EQ(pipe(ready), 0);
    id = fork();
    if (id == 0) {
      // The kernel kills the child when its parent dies, so an aborted test run leaves no process
      // holding the folder.
      prctl(PR_SET_PDEATHSIG, SIGKILL);
      const char held = HoldSaveFolder() ? 1 : 0;
      // The note is written before the answer is sent, so the parent can read it as soon as the
      // constructor returns.
      LeaveNoteForLaterCopies("d");
      if (write(ready[1], &held, 1) != 1) _exit(1);
      for (int round = 0; restless; ++round) LeaveNoteForLaterCopies(round % 2 ? "d" : "us");
      pause();
      _exit(0);
    }
    char answer = 0;
    EXPECT_EQ(read(ready[0], &answer, 1), 1);
    held = answer == 1;
    close(ready[0]);
    close(ready[1]);
  }
  ~Holder() { Kill(); }
  Holder(const Holder&) = delete;
  Holder& operator=(const Holder&) = delete;

  // Waiting for the child makes sure it has ended before the caller tries the folder. Clearing the
  // id lets the destructor call this again; kill() with 0 or -1 would signal whole groups of
  // processes.
  void Kill() {
    if (id <= 0) return;
    kill(id, SIGKILL);
    waitpid(id, nullptr, 0);
    id = 0;
  }

  bool held = false;

 private:
  pid_t id = 0;
};

using FolderLock = EngineTest;

TEST_F(FolderLock, OneProcessHoldsTheFolderUntilItsRunEndsOrItDies) {
  {
    Holder other;
    ASSERT_TRUE(other.held);
    EXPECT_FALSE(HoldSaveFolder());
    EXPECT_EQ(NoteOfTheHolder(), "d");
    other.Kill();
    EXPECT_TRUE(HoldSaveFolder());
    EXPECT_TRUE(HoldSaveFolder());
    LeaveNoteForLaterCopies("us");
    EXPECT_EQ(NoteOfTheHolder(), "us");
    // This child is forked from the process that holds the folder, and the hold must not pass to
    // it.
    EXPECT_FALSE(Holder().held);
  }
  Restart();
  EXPECT_TRUE(Holder().held);
}

TEST_F(FolderLock, ALockFileThatCannotBeWrittenStillKeepsASecondCopyOut) {
  const std::string lockFile = SaveFilePath("wex.lock");
  fs::create_directories(lockFile);
  {
    const Holder other;
    ASSERT_TRUE(other.held);
    EXPECT_FALSE(HoldSaveFolder()) << "a folder in its place";
  }
  fs::remove(lockFile);

  // This holder has to come before the permissions change, as it creates the lock file.
  const Holder other;
  ASSERT_TRUE(other.held);
  constexpr uid_t kNobody = 65534;
  const uid_t user = geteuid();
  fs::permissions(fs::path(config.saveFolder).parent_path(), fs::perms{0755});
  fs::permissions(config.saveFolder, fs::perms{0755});
  fs::permissions(lockFile, fs::perms{0444});
  // Root may write to a read-only file, so the test gives up that right for a while.
  if (user == 0) {
    ASSERT_EQ(seteuid(kNobody), 0);
  }
  EXPECT_FALSE(HoldSaveFolder()) << "a file of another's";
  EXPECT_EQ(NoteOfTheHolder(), "d");
  ASSERT_EQ(seteuid(user), 0);
}

TEST_F(FolderLock, TheHolderSweepsAwayTheDraftsOfProcessesThatAreGone) {
  const pid_t gone = fork();
  if (gone == 0) _exit(0);
  // Once the child has been waited for, its number no longer names a process.
  waitpid(gone, nullptr, 0);
  const std::string dead = std::to_string(gone);
  const std::string living = std::to_string(getpid());
  // Only a file name followed by a dead process's number and .part is swept, in the folder itself
  // and in Screenshots, but not deep below data.
  const std::pair<std::string, bool> drafts[] = {
      {"wex.lock." + dead + ".part", false},
      {"avatar.png." + dead + ".part", false},
      {"Screenshots/_0_800X600.png." + dead + ".part", false},
      {"avatar.png." + living + ".part", true},
      {"avatar.png.part", true},
      {"avatar.png.x" + dead + ".part", true},
      {dead + ".part", true},
      {"data/deep/below/a.png." + dead + ".part", true}};
  for (const auto& [name, stays] : drafts) WriteFile(SaveFilePath(name), "half a file");
  ASSERT_TRUE(HoldSaveFolder());
  for (const auto& [name, stays] : drafts) EXPECT_EQ(FileExists(SaveFilePath(name)), stays) << name;
}

TEST_F(FolderLock, ALaterCopyNeverReadsTheNoteEmpty) {
  const Holder other(true);
  ASSERT_TRUE(other.held);
  int empty = 0;
  for (int read = 0; read < 3000; ++read) {
    const std::string note = NoteOfTheHolder();
    // Empty reads are counted, so a failure gives one total and not thousands of messages.
    empty += note.empty() ? 1 : 0;
    EXPECT_TRUE(note.empty() || note == "d" || note == "us") << note;
  }
  EXPECT_EQ(empty, 0);
}

}  // namespace
}  // namespace wex::testing
