/*
 * Reads, replaces and removes whole files. A write goes to a draft beside its target, which is
 * renamed over the target once its bytes are on the disk. The draft's name carries the id of the
 * process that writes it, so a later sweep can tell abandoned drafts from those still being
 * written.
 */
#include "platform/storage/files.h"

#include <unistd.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "platform/engine.h"
#include "platform/log.h"

namespace platform {
namespace {

struct CloseFile {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, CloseFile>;

constexpr std::string_view kDraftEnding = ".part";

// For process 4711, "a.json" gives "a.json.4711.part". `WriterOfDraft` takes this form apart, so
// the two must change together.
std::string DraftOf(const std::string& path) {
  return path + "." + std::to_string(getpid()) + std::string(kDraftEnding);
}

/// The process that wrote a draft of that name; none for a name that is no draft's.
std::optional<pid_t> WriterOfDraft(std::string_view name) {
  if (!name.ends_with(kDraftEnding)) return std::nullopt;
  name.remove_suffix(kDraftEnding.size());
  const auto dot = name.rfind('.');
  if (dot == std::string_view::npos || dot == 0 || dot + 1 == name.size()) return std::nullopt;
  const std::string_view digits = name.substr(dot + 1);
  pid_t writer = 0;
  const auto [end, failure] = std::from_chars(digits.data(), digits.data() + digits.size(), writer);
  // The digits must be a number to their end, and positive: `kill` takes zero and negative ids for
  // groups of processes.
  if (failure != std::errc{} || end != digits.data() + digits.size() || writer <= 0)
    return std::nullopt;
  return writer;
}

// Signal 0 only asks whether the process exists. EPERM means that it does, under another user, so
// only ESRCH counts.
bool Gone(pid_t process) { return kill(process, 0) != 0 && errno == ESRCH; }

bool WriteThrough(std::FILE* file, std::string_view bytes) {
  // `fwrite` returns 0 for an empty block, which would look like a failure. `fflush` hands the
  // bytes to the system and `fsync` to the disk, both before the caller renames the draft.
  return (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file) == 1) &&
         std::fflush(file) == 0 && fsync(fileno(file)) == 0;
}

}  // namespace

std::string SaveFilePath(std::string_view name) {
  return Config().saveFolder + "/" + std::string(name);
}

bool FileExists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

std::optional<std::string> ReadFile(const std::string& path) {
  const File file(std::fopen(path.c_str(), "rb"));
  if (!file) return std::nullopt;
  std::string bytes;
  std::array<char, 16384> block;
  while (const auto count = std::fread(block.data(), 1, block.size(), file.get())) {
    bytes.append(block.data(), count);
  }
  // `fread` gives 0 at the end and on an error alike; half a file must not pass for a whole one.
  if (std::ferror(file.get())) return std::nullopt;
  return bytes;
}

void WriteFile(const std::string& path, std::string_view bytes) {
  std::error_code ignored;  // opening the file will tell
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);

  const std::string draft = DraftOf(path);
  const File file(std::fopen(draft.c_str(), "wb"));
  if (file && WriteThrough(file.get(), bytes) && std::rename(draft.c_str(), path.c_str()) == 0)
    return;
  // Taken before `unlink`, which can change `errno`.
  const std::string reason = std::strerror(errno);
  unlink(draft.c_str());
  throw Failure("Cannot write " + path + ": " + reason);
}

bool RemoveFile(const std::string& path) {
  if (unlink(path.c_str()) == 0) return true;
  if (errno == ENOENT) return false;
  const std::string reason = std::strerror(errno);
  throw Failure("Cannot remove " + path + ": " + reason);
}

void SweepDrafts(const std::string& folder) {
  namespace fs = std::filesystem;
  // Gathered first and removed afterwards, so that the folders do not change while they are being
  // walked.
  std::vector<fs::path> drafts;
  std::error_code error;
  // Drafts lie beside the files that they become: in the folder, or one of its own.
  for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end;
       entry.increment(error)) {
    // Entries of `folder` have depth 0 and are entered if they are folders; what lies in those has
    // depth 1 and is not.
    if (entry.depth() >= 1) entry.disable_recursion_pending();
    const auto writer = WriterOfDraft(entry->path().filename().string());
    if (writer && Gone(*writer) && entry->is_regular_file(error)) drafts.push_back(entry->path());
  }
  for (const fs::path& draft : drafts) {
    if (unlink(draft.c_str()) == 0)
      Log("A draft left by a write that never ended was removed: " + draft.string());
  }
}

}  // namespace platform
