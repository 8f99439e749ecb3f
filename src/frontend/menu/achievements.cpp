/*
 * Shows five achievements as ribbons on a small and a large board, and fills in their titles,
 * thresholds and information text. AllProgress works out the counts afresh from UserSettings on
 * each call, so nothing here has to be kept up to date. ShowRibbons pairs those counts by index
 * with the scene objects from AchievementsRoom::All. The small and large boards take turns:
 * opening one puts the other's ribbons away, and the information text replaces the large board's
 * ribbons for as long as it is open.
 */
#include "frontend/menu/parts.h"
#include "frontend/presstoplay.h"
#include "platform/animation/animator.h"
#include "platform/device/numbers.h"
#include "platform/strings.h"
#include "services/dont_destroy.h"
#include "services/wex_helper.h"

namespace wex {
namespace {

/// How far the player has come towards an achievement.
struct Progress {
  // Wide enough for the sum of two int counters, which AllProgress widens before adding.
  std::int64_t count;
  int needed;
  /// What stands for the count in the information text.
  const char* marker;
  // Whether the count is written with separators between the thousands.
  bool grouped;

  bool Earned() const { return count >= needed; }
  std::string CountText() const {
    if (!grouped) return std::to_string(count);
    if (!menu::InGerman()) return platform::FormatGrouped(count);
    // In German a grouped count below 10 is padded to two digits, so 7 becomes 07; from 10 on it
    // takes the German separators.
    return count < 10 ? platform::FormatPadded(count, 2) : platform::FormatGrouped(count, "de-DE");
  }
};

/// In the order of `AchievementsRoom::kNames`.
std::array<Progress, AchievementsRoom::kNames.size()> AllProgress() {
  using Profile = UserSettings;
  const std::int64_t zombies = std::int64_t{Profile::gamerSinglePlayerZombiesKilled} +
                               Profile::gamerMultiPlayerZombiesKilled;
  const std::int64_t bonuses =
      std::int64_t{Profile::gamerSinglePlayerBonusesUsed} + Profile::gamerMultiPlayerBonusesUsed;
  // The order ties each row to a name in kNames and an entry of All(); a new achievement needs its
  // place in all three. The last row turns a yes or no into 1 or 0 out of 1.
  return {{{zombies, 10'000, "RIPNO", true},
           {bonuses, 1'000, "BONUSESUSEDNO", true},
           {Profile::gamerBuildingsSaved, 500, "SAVEDBUILDINGSNO", true},
           {Profile::playersCurrentXPLevel, 30, "LEVELREACHEDNO", false},
           {Profile::gamerSecretNeighbourSaved ? 1 : 0, 1, "MILOBONUSESNO", false}}};
}

using Achievement = AchievementsRoom::Achievement;
using Board = AchievementsRoom::RibbonPair Achievement::*;

// The board is a pointer to a member, small or large, so one loop serves both. With show, one
// ribbon of each pair is on; without it, neither is.
void ShowRibbons(AchievementsRoom& room, Board board, bool show) {
  const auto progress = AllProgress();
  for (std::size_t index = 0; index < progress.size(); ++index) {
    const AchievementsRoom::RibbonPair ribbons = room.All()[index].*board;
    ribbons.coloured->SetActive(show && progress[index].Earned());
    ribbons.black->SetActive(show && !progress[index].Earned());
  }
}

}  // namespace

// The entries hold references to this room's fields, so they follow later changes to them but must
// not outlive the room.
std::array<Achievement, AchievementsRoom::kNames.size()> AchievementsRoom::All() {
  return {{{{miniAchievementboardRipRibbon, miniAchievementboardRipBlackRibbon},
            {AchievementboardRipRibbon, AchievementboardRipBlackRibbon},
            ripAchievementTitleText,
            ripThresholdAchievementTitleText},
           {{miniAchievementboardArmsDealerRibbon, miniAchievementboardArmsDealerBlackRibbon},
            {AchievementboardArmsDealerRibbon, AchievementboardArmsDealerBlackRibbon},
            armsDealerAchievementTitleText,
            armsDealerThresholdAchievementTitleText},
           {{miniAchievementboardHighMaintenceRibbon, miniAchievementboardHighMaintenceBlackRibbon},
            {AchievementboardHighMaintenceRibbon, AchievementboardHighMaintenceBlackRibbon},
            highMaintenanceAchievementTitleText,
            highMaintenanceThresholdAchievementTitleText},
           {{miniAchievementboardChampionRibbon, miniAchievementboardChampionBlackRibbon},
            {AchievementboardChampionRibbon, AchievementboardChampionBlackRibbon},
            championAchievementTitleText,
            championThresholdAchievementTitleText},
           {{miniAchievementboardMiloRibbon, miniAchievementboardMiloBlackRibbon},
            {AchievementboardMiloRibbon, AchievementboardMiloBlackRibbon},
            miloAchievementTitleText,
            miloThresholdAchievementTitleText}}};
}

void presstoplay::Achievements() {
  WexHelper::ClickAndVibrate();
  // The trigger has to match the animator's parameter in this very spelling, as does the one for
  // the exit.
  animator->SetTrigger("Achievments");
}

void presstoplay::Achievements_exit() {
  WexHelper::ClickAndVibrate();
  // Not left to the glide, which begins only after another finger may have opened the board.
  currentState = STATE::MAIN_SCREEN;
  animator->SetTrigger("Achievments_exit");
}

void presstoplay::ShowMiniAchievements(bool show) {
  ShowRibbons(achievements, &Achievement::small, show);
}

void presstoplay::ShowAchievementsBoard(bool show) {
  AchievementsRoom& room = achievements;
  WexHelper::ClickAndVibrate();
  // The information may be open when this is called, as it is from Infocancel, so it is put away
  // whichever board comes next.
  Switch(false, {room.InfoText, room.AchievementInfoX});
  ShowMiniAchievements(!show);
  ShowRibbons(room, &Achievement::large, show);
  Switch(show, {room.AchievementboardLarge, room.AchievementBoardLargeX,
                room.AchievementBoardTextSceneObject, room.InfoButton});
  Switch(!show, {room.AchievementMantelpieceBoardParticleSystem, room.AchievementStatsButton,
                 room.AchievemenMainMenutButton});
}

void presstoplay::ShowAchievementsBoardInfo() {
  AchievementsRoom& room = achievements;
  WexHelper::ClickAndVibrate();
  // The large board itself and its X stay as they are; only its ribbons, text and info button make
  // room.
  ShowRibbons(room, &Achievement::large, false);
  Switch(false, {room.AchievementBoardTextSceneObject, room.InfoButton});
  Switch(true, {room.AchievementInfoX, room.InfoText});
}

// Opening the large board again also hides the information text and brings the ribbons back.
void presstoplay::Infocancel() { ShowAchievementsBoard(true); }

void presstoplay::RefreshAchievementTexts() {
  const auto progress = AllProgress();
  std::string information = Translate("InfoText");
  for (std::size_t index = 0; index < progress.size(); ++index) {
    const std::string name = AchievementsRoom::kNames[index];
    WexHelper::SetCustomText(achievements.All()[index].titleText, name);
    // At level 12 the key is "NotYetChampionThreshold", and from level 30 on "ChampionThreshold".
    WexHelper::SetCustomText(achievements.All()[index].thresholdText,
                             (progress[index].Earned() ? "" : "NotYet") + name + "Threshold");
    // Each round works on the result of the one before, so the text is written to the scene once,
    // after the last marker has been replaced.
    information =
        platform::ReplaceAll(information, progress[index].marker, progress[index].CountText());
  }
  menu::TextOf(achievements.InfoText) = information;
}

}  // namespace wex
