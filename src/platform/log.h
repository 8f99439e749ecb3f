#pragma once

#include <array>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

/// Writes one line to the platform log, which is standard error: what the game is doing, which it
/// shows only when the environment's WEX_LOG is "all".
void Log(std::string_view line);
/// Writes a warning or an error to the log, which standard error always shows.
void Warn(std::string_view line);
/// Sends every line of the log to `sink` instead; an empty one restores standard error.
void RedirectLog(std::function<void(std::string_view)> sink);

/// An error that remembers where it was thrown.
class Failure : public std::runtime_error {
 public:
  explicit Failure(const std::string& message);
  /// The calls that led to the throw, innermost first, each as "file:line".
  std::string Place() const;

 private:
  std::array<void*, 8> callers{};
};

/// The place that threw `error`, for log lines that want a stack trace.
std::string StackTrace(const std::exception& error);

/// Logs `error` on a line that begins "Unhandled failure".
void LogUnhandled(const std::exception& error);

/// Runs a callback of the game; what escapes it is logged, and the loop goes on.
template <class Callback>
void Guarded(Callback&& callback) {
  try {
    callback();
  } catch (const std::exception& error) {
    LogUnhandled(error);
  }
}

}  // namespace platform
