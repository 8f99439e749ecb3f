/*
 * Shows the statistics page in the achievements room and goes back to the achievements. ShowStats
 * fills both columns before it switches the page on, one for single player and one for
 * multiplayer. Each column is a pair of texts, labels and values, that line up only because
 * GetStats adds a line break to both for every row.
 */
#include "frontend/presstoplay.h"
#include "services/dont_destroy.h"
#include "services/user_settings.h"
#include "services/wex_helper.h"

namespace wex {
namespace {

// Expects the labels in the first child and the values in the second. Both are dereferenced
// unchecked, so each needs a TextRenderer.
void FillColumn(SceneObject& column, bool singlePlayer) {
  presstoplay::GetStats(*column.Child(0).Get<platform::TextRenderer>(),
                        *column.Child(1).Get<platform::TextRenderer>(), singlePlayer);
}

}  // namespace

void presstoplay::Stats() { ShowStats(true); }

void presstoplay::StatsXButton() { ShowStats(false); }

void presstoplay::ShowStats(bool show) {
  const AchievementsRoom& room = achievements;
  WexHelper::ClickAndVibrate();
  // The texts are built again at each opening, so they follow the current figures; closing leaves
  // them alone.
  if (show) {
    SetLeftStatsText();
    SetRightStatsText();
  }
  currentState = show ? STATE::STATS : STATE::ACHIEVEMENTS;

  // The page and the room's own objects are switched in opposite directions, so one set replaces
  // the other.
  Switch(show,
         {room.Statspage, room.leftStatsTextObject, room.rightStatsTextObject, room.statsXButton});
  Switch(!show, {room.AchievementboardSmall, room.AchievementStatsButton,
                 room.AchievemenMainMenutButton, room.AchievementMantelpieceBoardParticleSystem});
  Switch(!show, room.fire);
  ShowMiniAchievements(!show);
}

void presstoplay::SetLeftStatsText() { FillColumn(*achievements.leftStatsTextObject, true); }

// Sets the titles of both columns, so filling the left one alone leaves its title unchanged.
void presstoplay::SetRightStatsText() {
  WexHelper::SetCustomText(achievements.leftStatsTitleText, "SinglePlayerStats");
  WexHelper::SetCustomText(achievements.rightStatsTitleText, "MultiplayerStats");
  FillColumn(*achievements.rightStatsTextObject, false);
}

void presstoplay::GetStats(platform::TextRenderer& labels, platform::TextRenderer& values,
                           bool singlePlayer) {
  using Profile = UserSettings;
  // The rows are appended, so without clearing, a second opening would list everything twice.
  labels.text.clear();
  values.text.clear();
  const auto line = [&](const char* key = "", const std::string& value = {}) {
    labels.text += Translate(key) + "\n";
    values.text += value + "\n";
  };
  // Picks the figure for the column: with 12 alone and 3 together, the single player column shows
  // 12 and the other 3.
  const auto count = [&](const char* key, int alone, int together) {
    line(key, std::to_string(singlePlayer ? alone : together));
  };
  const auto time = [&](const char* key, int alone, int together, bool withHours) {
    line(key, WexHelper::GetTimeString(singlePlayer ? alone : together, withHours));
  };

  count("ZombiesRemoved", Profile::gamerSinglePlayerZombiesKilled,
        Profile::gamerMultiPlayerZombiesKilled);
  count("BonusesUsed", Profile::gamerSinglePlayerBonusesUsed, Profile::gamerMultiPlayerBonusesUsed);
  count("BuildingsLost", Profile::gamerSinglePlayerBuildingsLost,
        Profile::gamerMultiPlayerBuildingsLost);
  line();
  count("CoinsRecovered", Profile::gamerSinglePlayerCoinsRecovered,
        Profile::gamerMultiPlayerCoinsRecovered);
  time("LongestGamePlayed", Profile::gamerSinglePlayerLongestGamePlayed,
       Profile::gamerMultiPlayerLongestGamePlayed, false);
  time("TotalTimePlayed", Profile::gamerSinglePlayerTotalTimePlayed,
       Profile::gamerMultiPlayerTotalTimePlayed, true);
  line();
  count("GamesPlayed", Profile::gamerSinglePlayerGamesPlayed, Profile::gamerMultiPlayerGamesPlayed);
  // Games won and lost exist only for multiplayer. Two blank rows stand in for them, so either
  // column has eleven rows: nine shared ones and these two.
  if (singlePlayer) {
    line();
    line();
  } else {
    line("GamesWon", std::to_string(Profile::gamerMultiPlayerGamesWon));
    line("GamesLost", std::to_string(Profile::gamerMultiPlayerGamesLost));
  }
}

}  // namespace wex
