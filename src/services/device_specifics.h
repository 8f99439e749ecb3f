#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "services/vocabulary.h"

namespace wex {

/// Decides whether the game runs on a mobile device, and carries a few helpers that concern it.
class DeviceSpecifics : public platform::Component {
 public:
  static inline Ref<DeviceSpecifics> Instance;
  static inline bool isMobile = false;
  /// Setting it has the profile record, in the next frame, that the device's data was sent.
  static inline bool emailDataSent = false;
  static inline std::string deviceInfo;

  /// One to give to `Encrypt` and `Decrypt`.
  static const char* const passPhrase;

  AudioClipPtr successMusic;
  AudioClipPtr failureMusic;
  std::string dui;

  void OnCreated() override;
  void OnStarted() override;
  void FrameStep() override;

  static void determineWhetherMobile();
  static bool CanVibrate();
  static std::string getDeviceInformation() { return "UNKNWON_DATA"; }
  static std::string GetDeviceInfo() { return deviceInfo; }
  std::string GetDeviceId() const { return dui; }
  /// The game sends nothing about the device.
  static void SendThreadedEmail(std::string_view /*deviceInformation*/) {}

  /// AES-256, as Base64.
  static std::string Encrypt(std::string_view plainText, std::string_view phrase);
  /// None when it is no cipher text of that phrase.
  static std::optional<std::string> Decrypt(std::string_view cipherText, std::string_view phrase);
  static std::string Md5Sum(std::string_view text);
};

}  // namespace wex
