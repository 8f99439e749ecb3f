#include "platform/storage/folder_lock.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "support/engine_test.h"

namespace wex::testing {
namespace {

using namespace platform;

/// Another process on the same save folder, which holds it until it is killed.
class Holder {
 public:
  Holder() {
    int ready[2];
    EXPECT_EQ(pipe(ready), 0);
    id = fork();
    if (id == 0) {
      prctl(PR_SET_PDEATHSIG, SIGKILL);
      const char held = HoldSaveFolder() ? 1 : 0;
      LeaveNoteForLaterCopies("d");
      if (write(ready[1], &held, 1) != 1) _exit(1);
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
    EXPECT_FALSE(Holder().held);
  }
  Restart();
  EXPECT_TRUE(Holder().held);
}

}  // namespace
}  // namespace wex::testing
