/*
 * Turns resource names into paths under the configured folder, loads text from there, and words
 * the warning for what is missing.
 */
#include "platform/resources.h"

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/storage/files.h"

namespace platform {

std::optional<std::string> LoadText(std::string_view path) {
  auto text = ReadFile(ResourceFile(path) + ".txt");
  // Names the path as the caller gave it, without folder or ending.
  if (!text) LogMissingResource(path);
  return text;
}

std::string ResourceFile(std::string_view name) {
  return Config().resourceFolder + "/" + std::string(name);
}

void LogMissingResource(std::string_view path) { Warn("Missing resource: " + std::string(path)); }

}  // namespace platform
