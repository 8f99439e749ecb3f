/*
 * Sets up the one store that lasts across scenes and serves its levels and texts. OnCreated claims
 * `Instance`, then fills in the volumes, the scale, the extents, the levels and the language;
 * CurrentLevel and GetLanguageString read what it loaded. Translate and the two game starts go
 * through `Instance`, so they need a created store.
 */
#include <limits>

#include "platform/graphics/camera.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_loader.h"
#include "platform/storage/folder_lock.h"
#include "platform/strings.h"
#include "services/dont_destroy.h"
#include "services/user_settings.h"
#include "services/wex_helper.h"
#include "session/level.h"

namespace wex {
namespace {

constexpr Vec2 kDesignSize{1920, 1080};

void StartGameAs(CharacterchoiceArrows::CHARACTER_CHOICE character) {
  // Set before the load, so that the choice is already in the store when the new scene starts.
  DontDestroy::Instance->SetPlayAs(character);
  platform::LoadScene("Levels/Game Scene");
}

std::string MissingText() {
  const std::string& code = UserSettings::gamerChosenLanguage;
  if (code == UserSettings::gamerLanguageDConst) return UserSettings::gamerLanguageDMissingConst;
  if (code == UserSettings::gamerLanguageUSConst) return UserSettings::gamerLanguageUSMissingConst;
  // Any code other than the two above gets this text, an unknown one included.
  return UserSettings::gamerLanguageGBMissingConst;
}

}  // namespace

DontDestroy::DontDestroy() = default;
DontDestroy::~DontDestroy() = default;

void DontDestroy::OnCreated() {
  // A later copy removes itself before it touches anything, so the first one keeps its state.
  if (Instance && Instance.Get() != this) {
    platform::DestroyNow(Object());
    return;
  }
  Instance = this;
  SfxVolumeLevel = UserSettings::soundFXLevel;
  MusicVolumeLevel = UserSettings::musicLevel;
  screen.scale = {platform::ScreenSize().x / kDesignSize.x,
                  platform::ScreenSize().y / kDesignSize.y};
  platform::KeepAcrossScenes(Object());
  CalculateScreenExtents();
  // A failed read leaves GameLevels as it was.
  if (auto levels = WexHelper::ReadInLevels()) GameLevels = std::move(*levels);

  // Has to come before GetLanguageStrings, which goes by the chosen language.
  if (UserSettings::firstTimePlayed) {
    WexHelper::WorkOutInitialLanguage();
    UserSettings::SaveGamerBoolValue(false, UserSettings::firstTimePlayedConst);
  }
  GetLanguageStrings(UserSettings::gamerChosenLanguage);
}

bool DontDestroy::HasLevel(int level) const { return level >= 0 && level < std::ssize(GameLevels); }

// Null for a level number outside the list. The pointer leads into GameLevels and must not be kept
// once that list is replaced.
const Level* DontDestroy::CurrentLevel() const {
  return HasLevel(CurrentGameLevel) ? &GameLevels[CurrentGameLevel] : nullptr;
}

void DontDestroy::StartSinglePlayerGame() {
  StartGameAs(CharacterchoiceArrows::CHARACTER_CHOICE::TOBIN);
}

void DontDestroy::StartMultiplayerGame() {
  StartGameAs(CharacterchoiceArrows::CHARACTER_CHOICE::TILDA);
}

int DontDestroy::Fibonacci(int n) {
  constexpr int kLargest = std::numeric_limits<int>::max();
  std::int64_t current = 0;
  std::int64_t next = 1;
  for (int i = 0; i < n; ++i) {
    // Stops at the largest int instead of overflowing: n = 46 still gives 1836311903, while n = 47
    // would be 2971215073 and gives 2147483647. Zero and negative n give 0.
    if (next > kLargest) return kLargest;
    current = std::exchange(next, current + next);
  }
  return static_cast<int>(current);
}

void DontDestroy::GetLanguageStrings(std::string_view code) {
  // Replaces the old table even when the read fails; GetLanguageString then answers with
  // MissingText.
  languageDictionary = WexHelper::ReadInLanguageStrings(code);
  // A second copy, which may not read the profile, speaks to the player in this language.
  if (languageDictionary) platform::LeaveNoteForLaterCopies(code);
}

std::string DontDestroy::GetLanguageString(std::string_view key) const {
  if (platform::IsBlank(key)) return "";
  if (!languageDictionary) {
    WexHelper::AddDebug("DontDestroy::GetLanguageString, UNKNOWN KEY: " + std::string(key) +
                        ".  There was an Exception whose Message is: No language is loaded");
    return MissingText();
  }
  const auto found = languageDictionary->find(key);
  return found != languageDictionary->end() ? found->second : MissingText();
}

std::string Translate(std::string_view key) {
  return DontDestroy::Instance->GetLanguageString(key);
}

}  // namespace wex
