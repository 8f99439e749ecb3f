/*
 * Writes textures to the save folder as PNG files and reads them back, both through SaveFilePath,
 * so one name leads to the same file.
 */
#include "platform/graphics/sprite.h"
#include "platform/log.h"
#include "platform/storage/files.h"
#include "services/wex_helper.h"

namespace wex {

bool WexHelper::SaveTextureToFile(const TexturePtr& texture, std::string_view fileName) {
  const std::string prefix = "UserSettings::SaveTextureToFile, ";
  const std::string path = platform::SaveFilePath(fileName);
  AddDebug(prefix + "filePath: " + path);
  try {
    // Inside the try, so a deletion that throws is logged and gives false, as a failed write does.
    if (!texture) return platform::RemoveFile(path);
    // Encoded in full before the file is touched, so a failure here leaves an earlier picture as
    // it was.
    const std::string bytes = platform::EncodePng(*texture);
    AddDebug(prefix + "bytes.Length: " + std::to_string(bytes.size()));
    platform::WriteFile(path, bytes);
    AddDebug(prefix + "file: " + std::string(fileName));
    return true;
  } catch (const std::exception& error) {
    AddDebug(prefix + "there was an Exception, whose Message is: " + error.what());
    AddDebug(prefix + "stack trace:\n " + platform::StackTrace(error));
    return false;
  }
}

TexturePtr WexHelper::LoadPNG(std::string_view fileName) {
  const auto bytes = platform::ReadFile(platform::SaveFilePath(fileName));
  return bytes ? platform::DecodePng(*bytes) : nullptr;
}

}  // namespace wex
