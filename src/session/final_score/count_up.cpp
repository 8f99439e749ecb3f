#include <algorithm>

#include "frontend/menu/parts.h"
#include "platform/device/numbers.h"
#include "platform/scene/scene_object.h"
#include "platform/strings.h"
#include "services/dont_destroy.h"
#include "services/saturating.h"
#include "services/sound_manager.h"
#include "services/wex_helper.h"
#include "session/final_score.h"

namespace wex {
namespace {

using menu::TextOf;
using std::to_string;

/// A smaller gap is closed at once.
constexpr int kSmallestGap = 10;
constexpr int kShortAfterSkip = 11;
constexpr int kXPDivider = 5;

int Gap(int shown, int score) { return Saturate(std::int64_t{score} - shown); }

int CountedOn(int shown, int score) {
  const int togo = Gap(shown, score);
  const int step = togo < kSmallestGap ? 0 : togo / WexHelper::GetDivider(togo);
  return step < 1 ? score : shown + step;
}

void Write(Ref<SceneObject> cell, std::string text) {
  if (cell) TextOf(cell->SetActive(true)) = std::move(text);
}

}  // namespace

void FinalScore::GuiPass() {
  if (!currentPlayersGameInfo) return;
  if (!count.scoresCalculated) CountScores();
  if (!DontDestroy::Instance->IsSinglePlayerGame()) return;
  CountXP();
  if (count.nextLevelReached) LevelUp();
}

void FinalScore::CountScores() {
  const int score = currentPlayersGameInfo->Score;
  const int opponentsScore = oppositionPlayersGameInfo ? oppositionPlayersGameInfo->Score : 0;
  if (Gap(count.playersFinalScore, score) < kSmallestGap &&
      DontDestroy::Instance->IsSinglePlayerGame()) {
    UserSettings::SavePlayersXP();
  }
  count.playersFinalScore = CountedOn(count.playersFinalScore, score);
  count.opponentsfinalScore = CountedOn(count.opponentsfinalScore, opponentsScore);

  if (count.highestScore == count.playersFinalScore ||
      count.highestScore == count.opponentsfinalScore) {
    // Of two close scores the higher can arrive first, and the other must not be left short.
    count.playersFinalScore = score;
    count.opponentsfinalScore = opponentsScore;
    count.scoresCalculated = true;
    if (results.finalScoreButton->Active()) ShowMainMenuButtons(false);
  }
  WriteTable();
}

void FinalScore::WriteTable() const {
  const auto fill = [](const Column& column, int score, const GameInfoPtr& record) {
    const GameInfo game = record ? *record : GameInfo{};
    const auto write = [&](Ref<SceneObject> cell, std::int64_t value) {
      Write(cell, record ? to_string(Saturate(value)) : "-");
    };
    Write(column.score, to_string(score));
    write(column.removed, game.ZombiesKilled);
    write(column.remaining, game.ZombiesLeft);
    write(column.buildings,
          std::int64_t{game.Church} + game.Home1 + game.Home2 + game.Home3 + game.Well);
    write(column.bonuses, std::int64_t{game.Heart} + game.Repair + game.Syringe + game.BlunderBuss);
    write(column.health, game.Health);
  };

  Write(table.labels.score, Translate("ScoreSummary"));
  Write(table.labels.removed, Translate("RemovedSummary"));
  Write(table.labels.remaining, Translate("RemainingSummary"));
  Write(table.labels.buildings, Translate("BuildingsSummary"));
  Write(table.labels.bonuses, Translate("BonusesUsedSummary"));
  Write(table.labels.health, Translate("HealthLeftSummary"));
  if (DontDestroy::Instance->IsSinglePlayerGame()) {
    Write(table.roundText,
          Translate("RoundSummary") + platform::FormatPadded(currentPlayersGameInfo->Level, 2));
    fill(table.first, count.playersFinalScore, currentPlayersGameInfo);
  } else {
    Write(table.roundText, Translate("YourResultsSummary"));
    Write(table.otherRoundText, Translate("TheirResultsSummary"));
    fill(table.second, count.playersFinalScore, currentPlayersGameInfo);
    fill(table.first, count.opponentsfinalScore, oppositionPlayersGameInfo);
  }
}

void FinalScore::CountXP() {
  const int remaining = Gap(count.playersFinalXP, count.playersXPToBeAdded);
  if (remaining <= 0) return;

  int& xp = UserSettings::playersCurrentXP;
  int step = remaining >= kXPDivider ? remaining / kXPDivider : remaining;
  if (const int toNextLevel = Gap(xp, UserSettings::playersNextXPLevel); step >= toNextLevel) {
    step = toNextLevel;
    count.nextLevelReached = true;
  }
  count.playersFinalXP = SaturatingAdd(count.playersFinalXP, step);
  xp = SaturatingAdd(xp, step);
  SetUserProfileData();
  if (count.playersFinalXP < count.playersXPToBeAdded) return;

  WexHelper::AddDebug("fs::cxs, UserSettings.playersCurrentXP: " + to_string(xp) +
                      ", this.playersXPToBeAdded: " + to_string(count.playersXPToBeAdded) +
                      ", diff: 0, togo: " + to_string(step) +
                      ", divider: " + to_string(kXPDivider));
  UserSettings::SavePlayersXP();
}

void FinalScore::LevelUp() {
  // A threshold of 0 from a damaged profile would give levels for ever.
  int& threshold = UserSettings::playersNextXPLevel;
  threshold = std::max(1, SaturatingAdd(threshold, threshold));
  UserSettings::playersCurrentXP = 0;
  UserSettings::playersCurrentXPLevel = SaturatingAdd(UserSettings::playersCurrentXPLevel, 1);
  UserSettings::SaveGamerFrameType(static_cast<int>(WexHelper::GetFrameTypeBasedOnScore()));
  UserSettings::SavePlayersXP();
  count.nextLevelReached = false;
  SetUserProfileData();
}

void FinalScore::FinalScoreButtonClicked() {
  if (!presses.Accept() || !results.finalScoreButton) return;
  WexHelper::ClickAndVibrate();

  if (results.finalScoreButton->Active()) {
    const auto skip = [this](int& shown, const GameInfoPtr& record) {
      if (record && shown != record->Score && shown < count.highestScore) {
        shown = SaturatingAdd(record->Score, -kShortAfterSkip);
      }
    };
    skip(count.playersFinalScore, currentPlayersGameInfo);
    skip(count.opponentsfinalScore, oppositionPlayersGameInfo);
    ShowMainMenuButtons(false);
  } else if (results.finalScoreMainMenuButton->Active() && async) {
    SoundManager::Instance->KillAllSounds();
    WexHelper::AddDebug("fs::fsbc, async.allowSceneActivation about to be set to: " +
                        std::string(platform::BoolText(async->allowActivation)) +
                        ", when progress is: " + platform::FormatFloat(async->progress));
    async->allowActivation = true;
  }
}

}  // namespace wex
