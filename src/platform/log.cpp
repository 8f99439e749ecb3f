#include "platform/log.h"

#include <backtrace.h>
#include <execinfo.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#ifdef WEX_LEAK_SUPPRESSIONS
/// LeakSanitizer asks for it as it starts: the leaks of system libraries, which are not ours.
extern "C" const char* __lsan_default_suppressions() { return WEX_LEAK_SUPPRESSIONS; }
#endif

namespace platform {
namespace {

std::function<void(std::string_view)> logSink;

/// Appends "file:line" of one call, unless it is only the machinery of throwing.
int AppendCall(void* place, std::uintptr_t /*address*/, const char* file, int line,
               const char* /*function*/) {
  const std::string_view path = file ? file : "";
  const std::string_view name = path.substr(path.rfind('/') + 1);
  if (path.empty() || path.starts_with("/usr/") || path.find("sanitizer") != path.npos ||
      name == "log.cpp" || name.starts_with("ref.")) {
    return 0;
  }
  auto& text = *static_cast<std::string*>(place);
  text.append(text.empty() ? "" : " < ").append(name).append(":").append(std::to_string(line));
  return 0;
}

void IgnoreError(void* /*data*/, const char* /*message*/, int /*number*/) {}

void Write(std::string_view line) {
  if (logSink) {
    logSink(line);
  } else {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
  }
}

/// Read for every line, which costs little beside making the line.
bool ShowsEverything() {
  const char* level = std::getenv("WEX_LOG");
  return level && std::string_view(level) == "all";
}

}  // namespace

void Log(std::string_view line) {
  if (logSink || ShowsEverything()) Write(line);
}

void Warn(std::string_view line) { Write(line); }

void RedirectLog(std::function<void(std::string_view)> sink) { logSink = std::move(sink); }

Failure::Failure(const std::string& message) : std::runtime_error(message) {
  backtrace(callers.data(), static_cast<int>(callers.size()));
}

std::string Failure::Place() const {
  static backtrace_state* const symbols = backtrace_create_state(nullptr, 0, IgnoreError, nullptr);
  std::string place;
  for (void* caller : callers) {
    if (!caller) break;
    // A return address lies just behind its call.
    backtrace_pcinfo(symbols, reinterpret_cast<std::uintptr_t>(caller) - 1, AppendCall, IgnoreError,
                     &place);
  }
  return place;
}

std::string StackTrace(const std::exception& error) {
  const auto* failure = dynamic_cast<const Failure*>(&error);
  const std::string place = failure ? failure->Place() : "";
  return place.empty() ? "at an unknown place" : "at " + place;
}

void LogUnhandled(const std::exception& error) {
  Warn(std::string("Unhandled failure: ") + error.what() + ", " + StackTrace(error));
}

}  // namespace platform
