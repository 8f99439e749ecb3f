/*
 * Works out at start whether the platform is a mobile one, and offers static helpers for
 * vibration, ciphers and checksums. One component stays registered as `Instance`; its `FrameStep`
 * turns the static `emailDataSent` flag into a saved preference. `isMobile` is false until
 * `OnStarted` has run, so code that reads it earlier sees the default.
 */
#include "services/device_specifics.h"

#include <set>

#include "platform/audio/audio.h"
#include "platform/device/device.h"
#include "platform/scene/scene.h"
#include "platform/storage/crypto.h"
#include "services/encrypted_prefs_store.h"
#include "services/user_settings.h"
#include "services/wex_helper.h"
#include "settings.h"

namespace wex {
namespace {

// The same phrase must give the same key in `Encrypt` and `Decrypt`. Changing the iterations or
// the size makes texts encrypted before unreadable.
std::string KeyFor(std::string_view phrase) {
  constexpr int kIterations = 100;
  constexpr int keysize = 256;  // bits
  // The size is wanted in bytes: 256 / 8 = 32, the key length of AES-256.
  return platform::DeriveKey(phrase, "", kIterations, keysize / 8);
}

}  // namespace

const char* const DeviceSpecifics::passPhrase = settings::kCipherPhrase;

void DeviceSpecifics::OnCreated() {
  // A later copy destroys its own object and leaves `Instance` with the first.
  if (Instance && Instance.Get() != this) {
    platform::Destroy(Object());
    return;
  }
  Instance = this;
}

void DeviceSpecifics::OnStarted() {
  determineWhetherMobile();
  successMusic = platform::LoadAudioClip("Sounds/FX/high_score");
  failureMusic = platform::LoadAudioClip("Sounds/FX/explode1");
  if (successMusic) Object().Add<platform::AudioSource>();
}

void DeviceSpecifics::FrameStep() {
  if (!emailDataSent) return;
  UserSettings::anonymousMachineDataSent = true;
  UserSettings::SaveUserPreferences();
  // Cleared after saving, so that one setting of the flag causes one save and not one in every
  // frame.
  emailDataSent = false;
}

void DeviceSpecifics::determineWhetherMobile() {
  const std::set<std::string> mobile = {"iPhone", "Android", "Windows Store x86",
                                        "Windows Store x64", "Windows Store ARM"};
  const std::set<std::string> stationary = {"Windows", "Windows Editor", "WebGL"};
  const std::string& name = platform::CurrentDevice().platformName;
  // The names must match exactly. One that is in neither set counts as not mobile.
  isMobile = mobile.contains(name);
  if (!isMobile && !stationary.contains(name))
    WexHelper::AddDebug("ds::dwm, KNOWN PLATFORM: " + name);
}

bool DeviceSpecifics::CanVibrate() { return static_cast<bool>(platform::CurrentDevice().vibrate); }

std::string DeviceSpecifics::Encrypt(std::string_view plainText, std::string_view phrase) {
  return platform::EncodeBase64(
      platform::EncryptAes(plainText, KeyFor(phrase), settings::kCipherVector));
}

std::optional<std::string> DeviceSpecifics::Decrypt(std::string_view cipherText,
                                                    std::string_view phrase) {
  // Undoes `Encrypt` in reverse order: Base64 first, then the cipher. Text that is not Base64
  // gives none before any key is derived.
  const auto bytes = platform::DecodeBase64(cipherText);
  if (!bytes) return std::nullopt;
  return platform::DecryptAes(*bytes, KeyFor(phrase), settings::kCipherVector);
}

std::string DeviceSpecifics::Md5Sum(std::string_view text) {
  return EncryptedPrefsStore::Md5(text);
}

}  // namespace wex
