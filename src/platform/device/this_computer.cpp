/*
 * Fills in a `Device` from SDL, `uname` and Linux's system files. Missing files read as empty
 * text, so each lookup has something to fall back on. The vibrator and the opening of addresses
 * become callbacks that the rest of the platform calls through the `Device`.
 */
#include <SDL.h>
#include <sys/utsname.h>

#include <algorithm>
#include <map>

#include "platform/device/device.h"
#include "platform/device/numbers.h"
#include "platform/storage/crypto.h"
#include "platform/storage/files.h"
#include "platform/strings.h"

namespace platform {
namespace {

std::string ContentOf(const std::string& path) {
  return std::string(Trim(ReadFile(path).value_or("")));
}

std::string MachineId(const utsname& system) {
  // The first file with any content wins; without one, the host's name has to do.
  for (const char* path : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
    if (std::string id = ContentOf(path); !id.empty()) return id;
  }
  return system.nodename;
}

std::string SystemLanguage() {
  const std::map<std::string, std::string> names = {
      {"de", "German"}, {"en", "English"}, {"es", "Spanish"}, {"fr", "French"}, {"it", "Italian"}};
  SDL_Locale* locales = SDL_GetPreferredLocales();
  // The code is copied into a string because the list that owns it is freed on the next line.
  const std::string code = locales && locales->language ? locales->language : "en";
  SDL_free(locales);
  // A language outside the table keeps its code, such as "pt".
  return names.contains(code) ? names.at(code) : code;
}

int ProcessorMegahertz() {
  if (auto kilohertz =
          ParseInt(ContentOf("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq"))) {
    // The file counts in kilohertz: 3600000 gives 3600.
    return *kilohertz / 1000;
  }
  // Virtual machines have no such file.
  const std::string description = ContentOf("/proc/cpuinfo");
  // The lines are views into `description`, which must outlive the loop. "cpu MHz : 2894.560"
  // gives 2894.
  for (std::string_view line : SplitLines(description)) {
    if (line.starts_with("cpu MHz"))
      return static_cast<int>(ParseFloat(Split(line, ":").back()).value_or(0));
  }
  return 0;
}

SDL_Haptic* OpenVibrator() {
  // Null means that there is no device, or none that can rumble.
  if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0 || SDL_NumHaptics() < 1) return nullptr;
  SDL_Haptic* vibrator = SDL_HapticOpen(0);
  return vibrator && SDL_HapticRumbleInit(vibrator) == 0 ? vibrator : nullptr;
}

/// A rumble has only a length, so a pattern's vibrations are run together, and once.
void Rumble(SDL_Haptic* vibrator, const VibrationPattern& pattern) {
  constexpr float kStrength = 0.5f;
  Uint32 length = 0;
  // Vibrations stand at the odd places: {0, 200, 100, 300} gives one rumble of 500 milliseconds.
  // Negative times count as 0.
  for (std::size_t i = 1; i < pattern.milliseconds.size(); i += 2) {
    length += static_cast<Uint32>(std::max<std::int64_t>(pattern.milliseconds[i], 0));
  }
  // Stopping comes first and without a condition, so a pattern without vibrations just ends the
  // current rumble.
  SDL_HapticRumbleStop(vibrator);
  if (length > 0) SDL_HapticRumblePlay(vibrator, kStrength, length);
}

}  // namespace

Device DescribeThisComputer(const std::string& gameName) {
  utsname system{};
  uname(&system);

  Device device;
  // Hashing the machine's id together with the game's name gives each game its own identifier,
  // without showing the id itself.
  device.identifier = ToHex(Sha1(MachineId(system) + ":" + gameName));
  device.platformName = SDL_GetPlatform();
  device.operatingSystem = std::string(system.sysname) + " " + system.release;
  device.model = ContentOf("/sys/class/dmi/id/product_name");
  if (device.model.empty()) device.model = system.machine;
  device.language = SystemLanguage();
  device.processorMegahertz = ProcessorMegahertz();
  device.processorCount = SDL_GetCPUCount();
  device.memoryMegabytes = SDL_GetSystemRAM();
  // Without a vibrator the callback stays empty, which `Vibrate` checks for.
  if (SDL_Haptic* vibrator = OpenVibrator()) {
    device.vibrate = [vibrator](const VibrationPattern& pattern) { Rumble(vibrator, pattern); };
  }
  device.openAddress = [](const std::string& address) { return SDL_OpenURL(address.c_str()) == 0; };
  return device;
}

}  // namespace platform
