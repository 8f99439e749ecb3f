/*
 * Opens the results screen with made-up records and captures it at chosen moments, for one player
 * and for two. Settings, language and character are put in place before the results are opened.
 */
#include "services/dont_destroy.h"
#include "services/user_settings.h"
#include "support/results_play.h"

namespace wex::testing {
namespace {

using enum GameLogic::GameState;
using ResultsTour = ResultsPlay;

TEST_F(ResultsTour, ALostGame) {
  PrepareRun();
  UserSettings::gamerSinglePlayerZombiesKilled = 9990;
  OpenResults(Record(8450));
  RunFor(2s);
  Capture("results_level_up");
  // The pictures depend on this order: the first announcement is dismissed to reach the
  // achievement, and the results are read after that.
  DismissAnnouncement();
  RunFor(1.4s);
  Capture("results_achievement");
  ReadResults();
  RunFor(2s);
  Capture("results_defeat");
}

TEST_F(ResultsTour, TwoPlayers) {
  PrepareRun();
  DontDestroy::Instance->SetPlayAs(Character::TILDA);
  GameInfo theirs = Record(9300);
  theirs.Health = theirs.Well = 0;
  theirs.ZombiesLeft = 31;
  OpenTwoPlayerResults(Record(12650, WON), theirs);
  RunFor(5s);
  Capture("results_two_players_victory");
  // Swaps the same two records, so the player who won above now loses. The short wait catches the
  // screen still counting, where five seconds were given before.
  OpenTwoPlayerResults(theirs, Record(12650, WON));
  RunFor(0.6s);
  Capture("results_two_players_counting");
}

TEST_F(ResultsTour, InGermanAndInCostume) {
  PrepareRun();
  UserSettings::gamerChosenLanguage = "d";
  DontDestroy::Instance->GetLanguageStrings("d");
  UserSettings::gamerSkin = UserSettings::SKINS::HALLOWEEN_ALL;
  UserSettings::playersCurrentXPLevel = 9;
  DontDestroy::Instance->SetPlayAs(Character::TILDA);
  OpenResults(Record(8450));
  RunFor(2s);
  Capture("results_level_up_german");
  DontDestroy::Instance->SetPlayAs(Character::MILO);
  OpenResults(Record(350));
  RunFor(3s);
  Capture("results_defeat_german");
  DontDestroy::Instance->SetPlayAs(Character::TOBIN);
  // There is no record to pass for an opponent who has left, hence the empty optional.
  OpenTwoPlayerResults(Record(2150, PLAYER_DROPPED_OUT), std::nullopt);
  RunFor(3s);
  Capture("results_dropped_out_german");
}

}  // namespace
}  // namespace wex::testing
