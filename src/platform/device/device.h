#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform {

class Texture;

/// What the vibrator is asked to do. With no times at all it is asked to stop.
struct VibrationPattern {
  /// In turn a pause and a vibration.
  std::vector<std::int64_t> milliseconds;
  /// The index from which the times repeat, or -1.
  int repeat = -1;

  bool operator==(const VibrationPattern&) const = default;
};

/// What the game runs on. It is part of the `EngineConfig`, so a test can describe any device.
struct Device {
  /// The same on every run on one device, and on no other.
  std::string identifier = "unidentified";
  /// Such as "Linux", "Windows", "Android" or "iPhone".
  std::string platformName = "Linux";
  std::string operatingSystem;
  std::string model;
  /// The system's language by its English name, such as "German".
  std::string language = "English";
  int processorMegahertz = 3000;
  int processorCount = 8;
  int memoryMegabytes = 8192;

  /// Empty on a device without a vibrator.
  std::function<void(const VibrationPattern&)> vibrate;
  /// Hands an address to the browser or the mail program. Empty where there is none.
  std::function<bool(const std::string&)> openAddress;
};

/// The device of this run.
const Device& CurrentDevice();
/// Describes the computer that this process runs on. The identifier is made for `gameName` alone.
Device DescribeThisComputer(const std::string& gameName);

void Vibrate(std::int64_t milliseconds);
void Vibrate(const VibrationPattern& pattern);
/// False, and a log line, when nothing could open it.
bool OpenAddress(const std::string& address);

/// Adds a picture to the user's gallery and gives its path. Throws a `Failure` when it cannot.
std::string SaveToGallery(const Texture& picture, const std::string& title,
                          const std::string& description);

/// The wall clock in the user's time zone, in a format of `strftime`.
std::string FormatLocalTime(const char* format);

}  // namespace platform
