/*
 * Starts child processes by forking, ends them by signal, and reads their processor time and
 * memory from the system. `id` holds the child's number until `End` has waited for it, and 0
 * afterwards.
 */
#include "support/process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <utility>

#include "platform/log.h"

namespace wex::testing {

Process::Process(const std::function<void()>& body) : id(fork()) {
  if (id < 0) throw platform::Failure("cannot start a process");
  if (id > 0) return;
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  body();
  // The child leaves without running the exit handlers and static destructors that it copied from
  // its parent.
  _exit(0);
}

Process Process::Run(const std::string& program, const std::vector<std::string>& arguments) {
  // The program is looked for beside the running executable, whatever the working directory is.
  const std::string path = std::filesystem::read_symlink("/proc/self/exe").parent_path() / program;
  std::vector<const char*> words{path.c_str()};
  for (const std::string& argument : arguments) words.push_back(argument.c_str());
  words.push_back(nullptr);
  return Process([&] {
    dup2(open("/dev/null", O_WRONLY), STDOUT_FILENO);
    execv(path.c_str(), const_cast<char* const*>(words.data()));
    // Reached only when `execv` fails, since on success it does not return.
    _exit(127);
  });
}

Process::~Process() { End(SIGKILL); }

int Process::End(int signal) {
  if (id == 0) return -1;
  kill(id, signal);
  int status = 0;
  // Clearing `id` makes a later `End`, the destructor's included, return -1 without signalling a
  // number that the system may have reused.
  waitpid(std::exchange(id, 0), &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

double Process::CpuMilliseconds() const {
  clockid_t clock{};
  timespec time{};
  clock_getcpuclockid(id, &clock);
  clock_gettime(clock, &time);
  return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

namespace {

double StatusMegabytes(const std::string& process, const std::string& field) {
  std::ifstream status("/proc/" + process + "/status");
  double kilobytes = 0;
  for (std::string word; status >> word;) {
    // A line such as "VmHWM: 20480 kB" gives 20 megabytes; a missing field or file gives 0.
    if (word == field) status >> kilobytes;
  }
  return kilobytes / 1024;
}

}  // namespace

double PeakMegabytesOf(const std::string& process) { return StatusMegabytes(process, "VmHWM:"); }

double MegabytesOf(const std::string& process) { return StatusMegabytes(process, "VmRSS:"); }

}  // namespace wex::testing
