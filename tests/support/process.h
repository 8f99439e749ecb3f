#pragma once

#include <functional>
#include <string>
#include <vector>

namespace wex::testing {

/// The most memory that a process has held: "self", or one by its number.
double PeakMegabytesOf(const std::string& process);
/// The memory that it holds now.
double MegabytesOf(const std::string& process);

/// A child process, which is killed with this object, or with this process.
class Process {
 public:
  /// Runs `body` in a copy of this process.
  explicit Process(const std::function<void()>& body);
  /// Runs a program of the build. Its standard output is discarded.
  static Process Run(const std::string& program, const std::vector<std::string>& arguments = {});
  ~Process();
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;

  /// Sends a signal, or with 0 none, and waits. Gives the exit status, or -1 if it had none.
  int End(int signal);
  double CpuMilliseconds() const;
  double PeakMegabytes() const { return PeakMegabytesOf(std::to_string(id)); }
  double Megabytes() const { return MegabytesOf(std::to_string(id)); }

 private:
  int id;
};

}  // namespace wex::testing
