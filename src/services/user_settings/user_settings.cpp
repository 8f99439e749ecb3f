/*
 * Keeps one UserSettings alive across scenes, resets its fields and loads the profile when it is
 * created, and offers the setters through which settings change. A setter updates the field,
 * passes music and sound switches on to SoundManager when there is one, and saves all preferences
 * if asked. RememberFields copies the profile fields and returns a function that puts them back,
 * which serves both the reset to defaults and the undoing of a failed SaveTogether.
 */
#include "services/user_settings.h"

#include <vector>

#include "platform/audio/audio.h"
#include "platform/device/numbers.h"
#include "platform/input/input.h"
#include "platform/scene/scene.h"
#include "platform/storage/preferences.h"
#include "platform/strings.h"
#include "platform/ui/widgets.h"
#include "services/device_specifics.h"
#include "services/enum_name.h"
#include "services/sound_manager.h"
#include "services/wex_helper.h"

namespace wex {
namespace {

using platform::BoolText;
using platform::FormatFloat;

std::string Bit(bool value) { return value ? "1" : "0"; }

std::string CharacterName() {
  return NameIn({"UNKNOWN", "TOBIN", "TILDA", "MILO"}, UserSettings::playAsTobin);
}

}  // namespace

std::function<void()> UserSettings::RememberFields() {
  std::vector<std::function<void()>> restores;
// `kept` copies the field when RememberFields runs, and the inner function assigns it back later.
// No `this` is captured, so every field named in WEX_PROFILE_FIELDS has to be static.
#define WEX_REMEMBER_FIELD(type, name, first) restores.emplace_back([kept = name] { name = kept; });
  WEX_PROFILE_FIELDS(WEX_REMEMBER_FIELD)
#undef WEX_REMEMBER_FIELD
  return [restores = std::move(restores)] {
    // The copies are not used up, so the same function can restore the fields any number of times.
    for (const auto& restore : restores) restore();
  };
}

// Runs during static initialisation and takes the fields as they stand then, so they must have
// their first values by this point.
const std::function<void()> UserSettings::restoreDefaults = RememberFields();

void UserSettings::OnCreated() {
  // A second instance removes its own object and returns before the reset, so the values in memory
  // survive.
  if (Instance && Instance.Get() != this) {
    platform::Destroy(Object());
    return;
  }
  Instance = this;
  platform::KeepAcrossScenes(Object());
  // Has to come before the load: the loaders leave a field alone when its key is missing, and it
  // would otherwise keep a value from an earlier profile.
  restoreDefaults();
  GetSavedSettings();
}

void UserSettings::FrameStep() {
  // While text is being typed, M and S are letters and must not switch the sound.
  if (DeviceSpecifics::isMobile || platform::TextIsBeingTyped()) return;
  // The keys flip what is heard, and the profile keeps it.
  const Ref<SoundManager> player = SoundManager::Instance;
  if (platform::KeyWentDown(platform::Key::M)) {
    // SoundManager's state takes precedence over the field, which is used only when there is no
    // SoundManager.
    TurnMusicOnOff(!(player ? player->MusicOn() : musicOn), true);
  }
  if (platform::KeyWentDown(platform::Key::S)) {
    TurnSoundFXOnOff(!(player ? player->SoundOn() : soundFXOn), true);
  }
}

bool UserSettings::SaveTogether(const std::function<void()>& change) {
  // Taken before `change` runs, since the saves inside it may already have updated fields by the
  // time the outer commit fails. Only the fields in WEX_PROFILE_FIELDS are put back.
  const auto restore = RememberFields();
  platform::prefs::Transaction transaction;
  change();
  if (transaction.Commit()) return true;
  restore();
  return false;
}

void UserSettings::TurnMusicOnOff(bool on, bool save) {
  const auto source = Object().Get<platform::AudioSource>();
  // Without an audio source the call has no effect: `musicOn` stays as it was and nothing is
  // saved, even with `save` set.
  if (!source) return;
  musicOn = on;
  if (on) {
    source->Play();
  } else {
    source->Stop();
  }
  if (SoundManager::Instance) SoundManager::Instance->SwitchMusic(on);
  if (save) SaveUserPreferences();
}

void UserSettings::TurnSoundFXOnOff(bool on, bool save) {
  soundFXOn = on;
  if (SoundManager::Instance) SoundManager::Instance->SwitchSound(on);
  if (save) SaveUserPreferences();
}

void UserSettings::TurnVibrationOnOff(bool vibrate, bool save) {
  vibrationOn = vibrate;
  if (save) SaveUserPreferences();
}

void UserSettings::SetSoundLevel(float level, bool save) {
  soundFXLevel = level;
  if (save) SaveUserPreferences();
}

void UserSettings::SetMusicLevel(float level, bool save) {
  musicLevel = level;
  if (save) SaveUserPreferences();
}

void UserSettings::ShowHUDOnLeft(bool on, bool save) {
  // Held as an int, the form in which SaveUserPreferences stores it.
  hudOnTheLeft = on ? 1 : 0;
  if (save) SaveUserPreferences();
}

void UserSettings::SetPlayerControlType(PlayerControlType type, bool save) {
  playerControlType = type;
  if (save) SaveUserPreferences();
}

// Music and sound are written with BoolText, the other flags as 1 or 0, so vibration switched on
// gives ",v:1".
std::string UserSettings::getTextVersionOfUserSettings() {
  return "mon:" + BoolText(musicOn) + ", son:" + BoolText(soundFXOn) +
         ", ml:" + FormatFloat(musicLevel) + ",sfl:" + FormatFloat(soundFXLevel) +
         ",v:" + Bit(vibrationOn) + ",hs:" + std::to_string(highestScore) +
         ",ttp:" + std::to_string(totalTimePlayed) + ",samd:" + Bit(sendAnonymousMachineData) +
         ",saud:" + Bit(sendAnonymousUsageData) + ",amds:" + Bit(anonymousMachineDataSent) +
         ", hol: " + std::to_string(hudOnTheLeft) + ", pct: " + NameOf(playerControlType) +
         ", pas: " + CharacterName() + ", pxp: " + std::to_string(playersCurrentXP);
}

// Prints the same fields as getTextVersionOfUserSettings, one debug entry for each, so a field
// added to one belongs in the other too.
void UserSettings::PrintUserSettings() {
  const auto print = [](const std::string& field, const std::string& value) {
    WexHelper::AddDebug("UserSettings::PrintUserSettings, " + field + ": " + value);
  };
  print("musicOn", BoolText(musicOn));
  print("soundFXOn", BoolText(soundFXOn));
  print("musicLevel", FormatFloat(musicLevel));
  print("soundFXLevel", FormatFloat(soundFXLevel));
  print("vibrationOn", BoolText(vibrationOn));
  print("highestScore", std::to_string(highestScore));
  print("totalTimePlayed", std::to_string(totalTimePlayed));
  print("sendAnonymousMachineData", BoolText(sendAnonymousMachineData));
  print("sendAnonymousUsageData", BoolText(sendAnonymousUsageData));
  print("anonymousMachineDataSent", BoolText(anonymousMachineDataSent));
  print("hudOnTheLeft", std::to_string(hudOnTheLeft));
  print("playerControlType", NameOf(playerControlType));
  print("playAsTobin", CharacterName());
  print("playersCurrentXP", std::to_string(playersCurrentXP));
}

bool UserSettings::FinalAnalytics() {
  ++levelsPlayed;
  return true;
}

// The names match the enumeration's values by position, so a new source needs its name in the same
// place.
std::string NameOf(UserSettings::SOURCE source) {
  return NameIn({"DEFAULT", "BRAMBLEWICK", "FACEBOOK", "TWITTER", "OWN"}, source);
}

std::string NameOf(UserSettings::PlayerControlType type) {
  return NameIn({"JOYSTICK_TO_THE_LEFT", "JOYSTICK_TO_THE_RIGHT", "TILT", "UNKNOWN"}, type);
}

}  // namespace wex
