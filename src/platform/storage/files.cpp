#include "platform/storage/files.h"

#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

#include "platform/engine.h"
#include "platform/log.h"

namespace platform {
namespace {

struct CloseFile {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, CloseFile>;

bool WriteThrough(std::FILE* file, std::string_view bytes) {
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
  if (std::ferror(file.get())) return std::nullopt;
  return bytes;
}

void WriteFile(const std::string& path, std::string_view bytes) {
  std::error_code ignored;  // opening the file will tell
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);

  const std::string draft = path + "." + std::to_string(getpid()) + ".part";
  const File file(std::fopen(draft.c_str(), "wb"));
  if (file && WriteThrough(file.get(), bytes) && std::rename(draft.c_str(), path.c_str()) == 0)
    return;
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

}  // namespace platform
