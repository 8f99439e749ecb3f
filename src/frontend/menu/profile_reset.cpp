/*
 * Returns the player's profile to its starting values while keeping coins, the skin and a few
 * special flags. The erasing runs as one group under `SaveTogether`: the fields are cleared, the
 * store is emptied, the kept values are written again from memory, and the settings are loaded
 * back. `ResetProfile` then refreshes the menu whether or not this worked, and shows a message
 * that the player has to acknowledge.
 */
#include "frontend/presstoplay.h"
#include "platform/storage/preferences.h"
#include "services/dont_destroy.h"
#include "services/sound_manager.h"
#include "services/user_settings.h"
#include "services/wex_helper.h"

namespace wex {
namespace {

using Profile = UserSettings;

constexpr int kFirstXPThreshold = 500;

/// Loading leaves most fields alone when their key is missing, so they are cleared by hand.
void ForgetThePlayer() {
  Profile::gamerTag = Profile::DEFAULT_GAMER_TAG;
  Profile::gamerTagSource = Profile::SOURCE::DEFAULT;
  Profile::gamerAvatarName.clear();
  Profile::gamerAvatarSource = Profile::SOURCE::DEFAULT;
  Profile::gamerFrameType = 0;
  Profile::gamerBoughtAvatars.clear();
  Profile::gamerBoughtAvatarsList.clear();
  Profile::facebookFriends.clear();
  Profile::friendsList.reset();

  Profile::playersCurrentXP = 0;
  Profile::playersCurrentXPLevel = 1;
  Profile::playersNextXPLevel = kFirstXPThreshold;
  // Nothing has been played, yet level 1 is already available and shown.
  Profile::gamerMaxAvailableLevel = 1;
  Profile::gamerMaxShownLevel = 1;
  Profile::gamerMaxPlayedLevel = 0;
  Profile::playerStats.emplace();

  Profile::totalTimePlayed = 0;
  // The list holds addresses, so the loop clears the settings themselves and not copies. A new
  // counter has to be added here to be reset.
  for (int* count : {&Profile::highestScore, &Profile::levelsPlayed, &Profile::gamerLevelsPlayed,
                     &Profile::gamerZombiesKilled, &Profile::gamerBonusesUsed,
                     &Profile::gamerBuildingsSaved, &Profile::gamerRoundThirtyReached,
                     &Profile::gamerSinglePlayerGameTime, &Profile::gamerMultiPlayerGameTime}) {
    *count = 0;
  }
  for (bool* seen : {&Profile::gamerBeenToShop, &Profile::gamerHowToPlayVisited,
                     &Profile::gamerHowToPlayMPVisited, &Profile::gamerSurveyDialogDisplayed,
                     &Profile::gamerFirstTime}) {
    *seen = false;
  }
}

// Writes from memory, which is the only place these values remain once the store is emptied.
// `ForgetThePlayer` must therefore leave these fields alone, and anything else that should survive
// a reset needs a line here.
void StoreWhatIsKept() {
  Profile::SaveGamerSpecialBoolValue(Profile::gamerNoAdverts, Profile::gamerNoAdvertsConst);
  Profile::SaveGamerSpecialBoolValue(Profile::gamerPlayWithHalloweenMap,
                                     Profile::gamerPlayWithHalloweenMapConst);
  Profile::SaveGamerSpecialBoolValue(Profile::gamerPlayInHalloweenCostume,
                                     Profile::gamerPlayInHalloweenCostumeConst);
  Profile::SaveGamerSpecialIntValue(static_cast<int>(Profile::gamerSkin), Profile::gamerSkinConst);
  Profile::SaveGamerSpecialBoolValue(Profile::gamerSecretNeighbourSaved,
                                     Profile::gamerSecretNeighbourSavedConst);
  Profile::SaveGamerCoins(Profile::gamerCoins);
}

void EraseProfile() {
  ForgetThePlayer();
  // Has to stand before `StoreWhatIsKept`; the other way round it would delete what was just
  // written.
  platform::prefs::DeleteAll();
  StoreWhatIsKept();
  Profile::SavePlayersXP();
  // On an empty store this also writes the preferences back.
  Profile::Instance->GetSavedSettings();
  WexHelper::WorkOutInitialLanguage();
  // Or the next start would choose again, over whatever language the player picks now.
  Profile::firstTimePlayed = false;
  Profile::SaveGamerBoolValue(false, Profile::firstTimePlayedConst);
}

}  // namespace

void presstoplay::ResetProfile() {
  const bool erased = Profile::SaveTogether(EraseProfile);
  // After a failed erase the picture files, the how-to-play sign and the sound are left as they
  // were.
  if (erased) {
    WexHelper::SaveTextureToFile(nullptr, Profile::FACEBOOK_FILE_NAME);
    WexHelper::SaveTextureToFile(nullptr, Profile::AVATAR_FILE_NAME);
    mainScreen.howToPlaySignParticleSystem->SetActive(true);
    ShowControls();
    SoundManager::Instance->UpdateSoundAndMusic(true);
  }
  DontDestroy::Instance->GetLanguageStrings(Profile::gamerChosenLanguage);
  RefreshLanguage();
  // Comes after the files have been dealt with, since it may read either of them.
  LoadAvatar();

  HideResetConfirmationDialog();
  // The call above ends by showing the settings box, so it is hidden again to leave the message by
  // itself. `ConfirmationUnderstood` brings it back.
  ShowProfileSettingsBox(false);
  if (!erased) WexHelper::SetCustomText(settings.profileResetText, "ProfileWasNotReset");
  settings.ResetConfirmed->SetActive(true);
}

void presstoplay::ConfirmationUnderstood() {
  settings.ResetConfirmed->SetActive(false);
  ShowProfileSettingsBox(true);
}

}  // namespace wex
