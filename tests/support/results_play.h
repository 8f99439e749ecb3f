#pragma once

#include <optional>

#include "session/game_info.h"
#include "session/game_logic.h"
#include "support/menu_play.h"

namespace wex {
class FinalScore;
}

namespace wex::testing {

/// Finds its way through the results scene, by touches.
class ResultsPlay : public MenuPlay {
 protected:
  /// The record of a middling game that ended so.
  static GameInfo Record(int score,
                         GameLogic::GameState state = GameLogic::GameState::LOST_PLAYER_DEAD);
  /// Goes straight to the first frame of the results of such a game.
  void OpenResults(const GameInfo& mine);
  void OpenTwoPlayerResults(const GameInfo& mine, const std::optional<GameInfo>& theirs);
  static FinalScore& Results();

  /// Waits for the announcement on show to end, and presses "Continue".
  void DismissAnnouncement();
  /// Dismisses every announcement, and waits until the results can be left.
  void ReadResults();
  /// The same, and on to the menu's main screen.
  void LeaveResults();

 private:
  void Open(const GameInfo& mine);
};

}  // namespace wex::testing
