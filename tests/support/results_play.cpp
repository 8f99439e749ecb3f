/*
 * Opens the results scene on a made-up game record and works through it by presses. Both ways in
 * prepare the run, set the number of players and the opponent's record, and only then load the
 * scene through `Open`. Leaving means reading first: the announcements go one by one, and then the
 * menu button is awaited.
 */
#include "support/results_play.h"

#include "platform/scene/scene.h"
#include "services/dont_destroy.h"
#include "session/final_score.h"

namespace wex::testing {

using platform::Find;

GameInfo ResultsPlay::Record(int score, GameLogic::GameState state) {
  return {.Score = score,
          .ZombiesLeft = 12,
          .ZombiesKilled = 57,
          .Church = 140,
          .Home1 = 85,
          .Well = 20,
          .Heart = 2,
          .Repair = 1,
          .Syringe = 1,
          .BlunderBuss = 3,
          .Eagle = 1,
          .Health = 35,
          .Coins = 2,
          .TotalCoins = 60,
          .Level = 7,
          .State = static_cast<int>(state)};
}

void ResultsPlay::Open(const GameInfo& mine) {
  DontDestroy::Instance->CurrentPlayersInfo = std::make_shared<GameInfo>(mine);
  platform::LoadScene("Levels/Final Scene");
  RunFrames(2);
}

void ResultsPlay::OpenResults(const GameInfo& mine) {
  // Comes first, because the lines below need `DontDestroy::Instance`.
  PrepareRun();
  DontDestroy::Instance->SetSinglePlayerGame(true);
  DontDestroy::Instance->OppositionPlayersInfo = nullptr;
  Open(mine);
}

void ResultsPlay::OpenTwoPlayerResults(const GameInfo& mine,
                                       const std::optional<GameInfo>& theirs) {
  PrepareRun();
  DontDestroy::Instance->SetSinglePlayerGame(false);
  DontDestroy::Instance->OppositionPlayersInfo =
      theirs ? std::make_shared<GameInfo>(*theirs) : nullptr;
  Open(mine);
}

FinalScore& ResultsPlay::Results() { return *platform::FindOfType<FinalScore>(); }

void ResultsPlay::DismissAnnouncement() {
  // If no button turns up within 3 seconds, nothing is pressed and the call simply returns.
  if (RunUntil([] { return bool(Find("ContinueButton")); }, 3s)) Press("ContinueButton");
}

void ResultsPlay::ReadResults() {
  // The size is taken once and bounds the loop: three achievements allow at most three dismissals,
  // fewer if `ContinueButtons` is gone sooner.
  for (auto left = Results().AchievementList().size(); left > 0 && Find("ContinueButtons");
       --left) {
    DismissAnnouncement();
  }
  RunUntil([] { return bool(Find("MainMenuButton")); }, 5s);
  RunFor(1s);
}

void ResultsPlay::LeaveResults() {
  ReadResults();
  Press("MainMenuButton");
  ArriveInMenu();
}

}  // namespace wex::testing
