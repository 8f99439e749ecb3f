/*
 * Captures the game screen through a round, from the banner through pausing to the fade, then with
 * each character in both skins, and last paused in German. Skin and language are set before the
 * level starts, so that it comes up with them.
 */
#include "playfield/player.h"
#include "services/dont_destroy.h"
#include "services/user_settings.h"
#include "session/game_logic.h"
#include "support/play.h"

namespace wex::testing {
namespace {

using GameTour = Play;

TEST_F(GameTour, OneGame) {
  StartLevel(0);
  RunFor(0.9s);
  Capture("game_round_banner");

  StartRound(0, 7);
  RunFor(5s);
  PlayUntil([] { return Session().GetKillsInSpree() == 4; });
  RunFor(0.3s);
  Capture("game_in_play");

  Press("PauseButton");
  RunFor(0.5s);
  Capture("game_paused");
  Press("PauseQuitButton");
  RunFor(0.5s);
  Capture("game_are_you_sure");
  // The question is cancelled before the pause is ended, undoing the two panels in the reverse of
  // the order they were opened.
  Press("AreYouSureCancelButton");
  Press("PauseContinueButton");

  // Takes off exactly what is left, so health reaches zero whatever the fight has cost.
  Hero().AdjustHealth(-Hero().GetHealth());
  RunFor(1s);
  Capture("game_fade");
}

TEST_F(GameTour, EverySign) {
  PrepareRun();
  for (const auto skin : {UserSettings::SKINS::DEFAULT, UserSettings::SKINS::HALLOWEEN_ALL}) {
    UserSettings::gamerSkin = skin;
    for (const auto& [who, name] : {std::pair{Character::TOBIN, "tobin"},
                                    {Character::TILDA, "tilda"},
                                    {Character::MILO, "milo"}}) {
      // The character's number also picks the level and the damage: a character numbered 2 plays
      // level 2 and loses 50 health.
      StartRound(static_cast<int>(who), 9, who);
      Hero().AdjustHealth(-25 * static_cast<int>(who));
      RunFor(2s);
      Capture(std::string("game_") + name +
              (UserSettings::UsesHalloweenMaps() ? "_halloween" : ""));
    }
  }
}

TEST_F(GameTour, PausedInGerman) {
  PrepareRun();
  UserSettings::gamerChosenLanguage = "d";
  DontDestroy::Instance->GetLanguageStrings("d");
  StartEmptyLevel(1);
  Press("PauseButton");
  Press("TiltButton");
  RunFor(0.5s);
  Capture("game_paused_german");
}

}  // namespace
}  // namespace wex::testing
