/*
 * Reports kills, coins and lost buildings to GameLogic by hand and checks score, spree, ghosts,
 * bonuses and the game record. The fixture starts a level first, and most score checks go through
 * Hit. Spree state carries over from one report to the next, which makes the game time between two
 * hits part of the test.
 */
#include <climits>

#include "platform/graphics/text.h"
#include "playfield/global_flock.h"
#include "playfield/player.h"
#include "playfield/property.h"
#include "services/dont_destroy.h"
#include "services/user_settings.h"
#include "session/game_logic.h"
#include "support/play.h"

namespace wex::testing {
namespace {

using enum GameLogic::GameState;

class Kills : public Play {
 protected:
  Kills() {
    StartEmptyLevel(0);
    Session().SetAmountOfZombies(1);  // so that no report ends the round
  }

  static int Score() { return Session().GetLevelManager()->GetTotalScore(); }
  static int Ghosts() { return GlobalFlock::Instance->GetZombiesLeft(GlobalFlock::kGhosts); }

  /// What a hit that is worth `score` earns.
  static int Hit(int score = 50) {
    // Measuring a difference lets calls be chained; each call is itself a kill that lengthens the
    // spree.
    const int before = Score();
    Session().ZombieDead("Somebody", GameLogic::kSuperZombie, score, false);
    return Score() - before;
  }
};

TEST_F(Kills, LongerSpreesEarnMore) {
  // Kills 2 to 10 earn 20 percent extra, 11 to 20 earn 30, 21 to 30 earn 40, 31 to 40 earn 50, and
  // from 41 on it is 70. The keys sit on both sides of each step. No game time passes in the loop,
  // so the spree holds.
  const std::map<int, int> earned{{1, 100},  {2, 120},  {10, 120}, {11, 130}, {20, 130},
                                  {21, 140}, {30, 140}, {31, 150}, {40, 150}, {41, 170}};
  for (int kill = 1; kill <= 41; ++kill) {
    const int points = Hit(100);
    if (earned.contains(kill)) {
      EXPECT_EQ(points, earned.at(kill)) << kill;
    }
  }
  // Kill 42 is still at 70 percent, and the bonus comes in whole tens.
  EXPECT_EQ(Hit(50), 50 + 40) << "35 is rounded up";
}

TEST_F(Kills, ASpreeLastsWhileHitsComeWithinTwoSeconds) {
  Hit();
  EXPECT_FALSE(platform::FindWithTag("ScoreText"));
  RunFor(1.9s);
  EXPECT_EQ(Hit(), 60);
  EXPECT_EQ(platform::FindWithTag("ScoreText")->Get<platform::TextMesh>()->text, "2 Kills");
  RunFor(2s);
  EXPECT_EQ(Hit(), 50);
  EXPECT_EQ(Session().GetKillsInSpree(), 1);
}

TEST_F(Kills, OnlyTheNewestTextOfASpreeShows) {
  for (int kill = 0; kill < 4; ++kill) Hit();
  std::vector<std::string> shown;
  for (const auto& object : platform::FindAllWithTag("ScoreText")) {
    // Older texts may still exist as objects, so those with a disabled mesh are left out.
    const auto mesh = object->Get<platform::TextMesh>();
    if (mesh->Enabled()) shown.push_back(mesh->text);
  }
  EXPECT_EQ(shown, std::vector<std::string>{"4 Kills"});
}

TEST_F(Kills, ScoreCoinsAndStatisticsStopAtTheTop) {
  UserSettings::gamerSinglePlayerBuildingsLost = INT_MAX;
  UserSettings::gamerSinglePlayerTotalTimePlayed = INT_MAX;
  // The second pass adds to totals already at INT_MAX, where plain int addition would overflow.
  for (int twice = 0; twice < 2; ++twice) {
    Hit(INT_MAX);
    Session().AddCoins(INT_MAX);
  }
  Session().PropertyDestroyed(platform::FindWithTag("Property"));
  Session().GameOver(Hero().Object(), LOST_PLAYER_DEAD);

  EXPECT_EQ(Score(), INT_MAX);
  EXPECT_EQ(Session().thisPlayerGameInfo->TotalCoins, INT_MAX);
  EXPECT_EQ(UserSettings::gamerSinglePlayerBuildingsLost, INT_MAX);
  EXPECT_EQ(UserSettings::gamerSinglePlayerTotalTimePlayed, INT_MAX);
}

TEST_F(Kills, EveryTwentyFifthRaisesAGhostWhichKeepsTheRoundGoing) {
  const auto kill = [] {
    Session().ZombieDead(PutZombie({-20, 0})->Name(), GameLogic::kNormalZombie, 50, true);
  };
  // Placed before the others die, so that it is both the 25th kill and the last zombie: the ghost
  // it raises is what holds the state at PLAYING.
  const auto survivor = PutZombie({-20, 5});
  for (int kills = 0; kills < 24; ++kills) kill();
  EXPECT_EQ(Ghosts(), 0);
  Session().ZombieDead(survivor->Name(), GameLogic::kNormalZombie, 50, true);
  EXPECT_EQ(Ghosts(), 1);
  EXPECT_EQ(Session().GetGameState(), PLAYING);

  // Kill 26 is no multiple of 25, yet this path adds a ghost.
  Session().removeZombie(PutZombie({-20, 0})->Name(), 50, true);
  EXPECT_EQ(Ghosts(), 2) << "a friendly super zombie always leaves one behind";
  EXPECT_EQ(Session().GetGameInfo()->ZombiesKilled, 26);
}

TEST_F(Kills, ANamelessReportIsOnlyLogged) {
  Session().ZombieDead("", GameLogic::kNormalZombie, 50, true);
  EXPECT_EQ(Logged("gl::ZombieDead, with no name!!!"), 1);
  EXPECT_EQ(Score(), 0);
}

TEST_F(Kills, TheEagleIsWithdrawnWhenOnlyTheWellStands) {
  ASSERT_TRUE(Session().BonusAvailable(Bonus::TypeOfBonus::EAGLE));
  for (const auto& building : platform::FindAllOfType<Property>()) {
    if (building->Object().Name() == "well(Clone)") continue;
    // Checked before each fall, so the eagle must last until the final building other than the
    // well is down.
    EXPECT_TRUE(Session().BonusAvailable(Bonus::TypeOfBonus::EAGLE));
    while (building->GetHealth() > 0) building->AdjustHealth(-5);
  }
  EXPECT_FALSE(Session().BonusAvailable(Bonus::TypeOfBonus::EAGLE));
  EXPECT_EQ(Session().GetGameState(), PLAYING);
}

TEST_F(Kills, TheRecordAddsUpHousesAndBonusUses) {
  int houses = 0;
  for (const auto& building : platform::FindAllOfType<Property>()) {
    const std::string& name = building->Object().Name();
    building->SetHealth(name == "well(Clone)" ? 7 : name == "church 2(Clone)" ? 8 : 40);
    houses += name == "home(Clone)";
  }
  // Two Health items make Heart 2 and one Money item makes Coins 1, whereas AddCoins feeds
  // TotalCoins; the unknown name counts nowhere.
  for (const char* item : {"Health(Clone)", "Money(Clone)", "Health(Clone)", "Other(Clone)"}) {
    Session().AddBonusUsage(platform::CreateObject(item));
  }
  Session().AddCoins(12);
  const GameInfo expected{.ZombiesLeft = 1,
                          .Church = 8,
                          .Home1 = 40 * houses,
                          .Well = 7,
                          .Heart = 2,
                          .Health = 100,
                          .Coins = 1,
                          .TotalCoins = 12,
                          .Level = 1,
                          .State = static_cast<int>(PLAYING)};
  EXPECT_EQ(Session().thisPlayerGameInfo->ToString(), expected.ToString());

  Session().ShowProperty(false);
  EXPECT_EQ(Session().GetGameInfo()->ToString(), expected.ToString()) << "hidden is not fallen";
}

TEST_F(Kills, SmokeCarriesThePlayerToFreeGround) {
  const Vec3 underTheHud{25, 0};
  Hero().Object().SetPosition(underTheHud);
  Session().CreateOrangeSmoke();
  EXPECT_EQ(Hero().PlayerStatus(), Player::PlayerStatuses::REPOSITIONING);
  // The player has already left the spot while the status is still REPOSITIONING; PLAYING comes
  // back later than the move.
  RunUntil([&] { return Hero().Object().Position().x < 21; }, 5s);
  EXPECT_EQ(Hero().PlayerStatus(), Player::PlayerStatuses::REPOSITIONING) << "a second puff";
  RunUntil([] { return Hero().PlayerStatus() == Player::PlayerStatuses::PLAYING; }, 5s);
}

}  // namespace
}  // namespace wex::testing
