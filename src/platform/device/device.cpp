/*
 * Reaches the current device through the run's configuration, so these functions need a running
 * engine. Vibration and addresses go to the device's optional callbacks, while gallery pictures
 * become PNG files named by title and local time.
 */
#include "platform/device/device.h"

#include <array>
#include <ctime>

#include "platform/clock.h"
#include "platform/engine.h"
#include "platform/graphics/sprite.h"
#include "platform/log.h"
#include "platform/storage/files.h"
#include "platform/strings.h"

namespace platform {

const Device& CurrentDevice() { return Config().device; }

// The pattern begins with a pause, so a pause of 0 starts the vibration at once.
void Vibrate(std::int64_t milliseconds) { Vibrate(VibrationPattern{{0, milliseconds}}); }

void Vibrate(const VibrationPattern& pattern) {
  if (CurrentDevice().vibrate) CurrentDevice().vibrate(pattern);
}

bool OpenAddress(const std::string& address) {
  const auto& open = CurrentDevice().openAddress;
  if (open && open(address)) return true;
  Warn("Nothing could open " + address);
  return false;
}

std::string SaveToGallery(const Texture& picture, const std::string& title,
                          const std::string& description) {
  if (Config().galleryFolder.empty()) throw Failure("This device has no gallery");
  // A "/" in the title would otherwise name a folder.
  const std::string stem = Config().galleryFolder + "/" + ReplaceAll(title, "/", "-") +
                           FormatLocalTime(" %Y-%m-%d %H.%M.%S");
  std::string path = stem + ".png";
  // Keeps earlier pictures of the same title and second: "x.png" is followed by "x (2).png", then
  // "x (3).png".
  for (int copy = 2; FileExists(path); ++copy) path = stem + " (" + std::to_string(copy) + ").png";
  WriteFile(path, EncodePng(picture, {{"Title", title}, {"Description", description}}));
  return path;
}

std::string FormatLocalTime(const char* format) {
  const std::time_t seconds = Now() / kTicksPerSecond;
  std::tm local{};
  localtime_r(&seconds, &local);
  std::array<char, 128> text{};
  // `strftime` gives 0 when the text does not fit, which makes the result empty.
  return {text.data(), std::strftime(text.data(), text.size(), format, &local)};
}

}  // namespace platform
