/*
 * Counts the scores up on the screen and, in a single-player game, the experience as well, one
 * step for each GUI pass. Steps depend on the gap that is left, and the scores end together once
 * one of them reaches the highest. The results button cuts this short by moving the shown scores
 * close to their ends; a later press lets the menu scene in. These are display figures: the
 * profile is read here but not written.
 */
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
// One more than kSmallestGap, so the first pass after a skip still works its step out with the
// divider.
constexpr int kShortAfterSkip = 11;
// A step of experience is a fifth of what is left.
constexpr int kXPDivider = 5;

// Subtracts in 64 bits, because two ints of opposite sign can lie further apart than an int can
// hold.
int Gap(int shown, int score) { return Saturate(std::int64_t{score} - shown); }

int CountedOn(int shown, int score) {
  const int togo = Gap(shown, score);
  // A step that rounds down to 0 ends the count on the score itself, so it cannot stall just short
  // of it. A shown value of 95 goes straight to 100, and one above the score drops to it.
  const int step = togo < kSmallestGap ? 0 : togo / WexHelper::GetDivider(togo);
  return step < 1 ? score : shown + step;
}

// A cell that the scene lacks is skipped, and one that gets a text is also switched on.
void Write(Ref<SceneObject> cell, std::string text) {
  if (cell) TextOf(cell->SetActive(true)) = std::move(text);
}

}  // namespace

void FinalScore::GuiPass() {
  if (!currentPlayersGameInfo) return;
  // The flag ends only the count of the scores; the experience goes on until CountOn has nothing
  // left to add.
  if (!count.scoresCalculated) CountScores();
  if (DontDestroy::Instance->IsSinglePlayerGame()) CountXP();
}

void FinalScore::CountScores() {
  const int score = currentPlayersGameInfo->Score;
  // Without an opponent's record the target is 0, where the shown score already starts.
  const int opponentsScore = oppositionPlayersGameInfo ? oppositionPlayersGameInfo->Score : 0;
  count.playersFinalScore = CountedOn(count.playersFinalScore, score);
  count.opponentsfinalScore = CountedOn(count.opponentsfinalScore, opponentsScore);

  if (count.highestScore == count.playersFinalScore ||
      count.highestScore == count.opponentsfinalScore) {
    // Of two close scores the higher can arrive first, and the other must not be left short.
    count.playersFinalScore = score;
    count.opponentsfinalScore = opponentsScore;
    count.scoresCalculated = true;
    // The count can end without a press, and then the skip button has to give way here to the one
    // that leads to the menu.
    if (results.finalScoreButton->Active()) ShowMainMenuButtons(false);
  }
  WriteTable();
}

void FinalScore::WriteTable() const {
  const auto fill = [](const Column& column, int score, const GameInfoPtr& record) {
    // The blank record lets the sums below be written without null tests; the cells still show a
    // dash, not its zeros.
    const GameInfo game = record ? *record : GameInfo{};
    const auto write = [&](Ref<SceneObject> cell, std::int64_t value) {
      Write(cell, record ? to_string(Saturate(value)) : "-");
    };
    // The score is the running figure, while the other cells show their final values from the
    // first pass on.
    Write(column.score, to_string(score));
    write(column.removed, game.ZombiesKilled);
    write(column.remaining, game.ZombiesLeft);
    // The first term is widened to 64 bits so that the sum cannot overflow before it is cut to the
    // range of an int.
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
    // Against an opponent the player's own figures go into the second column and the opponent's
    // into the first, which a single-player game uses for the player.
    fill(table.second, count.playersFinalScore, currentPlayersGameInfo);
    fill(table.first, count.opponentsfinalScore, oppositionPlayersGameInfo);
  }
}

FinalScore::Experience FinalScore::StoredExperience() {
  // The values follow the order of the fields: level, xp, threshold, frame. The first three are
  // all ints, so reordering the fields would mix them up without an error.
  return {UserSettings::playersCurrentXPLevel, UserSettings::playersCurrentXP,
          UserSettings::playersNextXPLevel, static_cast<FrameType>(UserSettings::gamerFrameType)};
}

bool FinalScore::CountOn(Experience& experience, int& counted, int toAdd) {
  const int remaining = Gap(counted, toAdd);
  if (remaining <= 0) return false;

  // With 100 left the step is 20, then 16 of the remaining 80. Fewer than 5 are added in one go,
  // since a fifth of them would round down to 0.
  int step = remaining >= kXPDivider ? remaining / kXPDivider : remaining;
  const int toNextLevel = Gap(experience.xp, experience.threshold);
  const bool levelUp = step >= toNextLevel;
  // A step stops at the threshold, so one call gives at most one level. With xp 90, threshold 100
  // and 100 to add, the step of 20 is cut to 10; xp becomes 0, the threshold 200, and 90 are left
  // for later calls.
  if (levelUp) step = toNextLevel;
  counted = SaturatingAdd(counted, step);
  experience.xp = SaturatingAdd(experience.xp, step);
  if (!levelUp) return true;

  // The experience past the threshold is counted on from 0. A threshold of 0 from a damaged profile
  // would give levels for ever.
  experience.threshold = std::max(1, SaturatingAdd(experience.threshold, experience.threshold));
  experience.xp = 0;
  experience.level = SaturatingAdd(experience.level, 1);
  // The frame follows from the level, so it is chosen after the level has gone up.
  experience.frame = WexHelper::GetFrameTypeBasedOnScore(experience.level);
  return true;
}

void FinalScore::CountXP() {
  const int before = count.playersFinalXP;
  // Once everything is counted in, later passes return here and the card is not redrawn.
  if (!CountOn(count.shown, count.playersFinalXP, count.playersXPToBeAdded)) return;
  SetUserProfileData();
  // The log line is written once, after the step that completes the count.
  if (count.playersFinalXP < count.playersXPToBeAdded) return;

  WexHelper::AddDebug("fs::cxs, UserSettings.playersCurrentXP: " + to_string(count.shown.xp) +
                      ", this.playersXPToBeAdded: " + to_string(count.playersXPToBeAdded) +
                      ", diff: 0, togo: " + to_string(count.playersFinalXP - before) +
                      ", divider: " + to_string(kXPDivider));
}

void FinalScore::FinalScoreButtonClicked() {
  if (!presses.Accept() || !results.finalScoreButton) return;
  WexHelper::ClickAndVibrate();

  if (results.finalScoreButton->Active()) {
    const auto skip = [this](int& shown, const GameInfoPtr& record) {
      // Only a score that is still on its way is moved: with 5000 on record and 8000 as the
      // highest, a shown 120 jumps to 4989. After the count has ended, both scores equal their
      // records and stay.
      if (record && shown != record->Score && shown < count.highestScore) {
        shown = SaturatingAdd(record->Score, -kShortAfterSkip);
      }
    };
    skip(count.playersFinalScore, currentPlayersGameInfo);
    skip(count.opponentsfinalScore, oppositionPlayersGameInfo);
    // The menu button is offered at once, while the following GUI passes finish the count.
    ShowMainMenuButtons(false);
  } else if (results.finalScoreMainMenuButton->Active() && async) {
    SoundManager::Instance->KillAllSounds();
    // Logged before the change, so the line shows the old value.
    WexHelper::AddDebug("fs::fsbc, async.allowSceneActivation about to be set to: " +
                        std::string(platform::BoolText(async->allowActivation)) +
                        ", when progress is: " + platform::FormatFloat(async->progress));
    // From here on the menu scene that was loaded in the background may take over.
    async->allowActivation = true;
  }
}

}  // namespace wex
