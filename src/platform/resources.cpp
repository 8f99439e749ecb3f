#include "platform/resources.h"

#include <fstream>
#include <iterator>

#include "platform/engine.h"
#include "platform/log.h"

namespace platform {

std::optional<std::string> LoadText(std::string_view path) {
  std::ifstream file(ResourceFile(path) + ".txt", std::ios::binary);
  if (!file) {
    LogMissingResource(path);
    return std::nullopt;
  }
  return std::string(std::istreambuf_iterator<char>(file), {});
}

std::string ResourceFile(std::string_view name) {
  return Config().resourceFolder + "/" + std::string(name);
}

void LogMissingResource(std::string_view path) { Log("Missing resource: " + std::string(path)); }

}  // namespace platform
