/*
 * Plays the pickups of the game from end to end: an item is dealt by the clock, fetched by touch,
 * used, and then looked for in the record of the finished game. StartLevelThatDeals limits a level
 * to one kind, FetchNextItem brings the item in, and SelectFromBar readies those that wait for a
 * tap. Results comes last, because it kills the hero to end the game. Two tests go on through a
 * restart to see what was saved.
 */
#include <algorithm>

#include "bonuses/eagle_action.h"
#include "platform/graphics/renderer.h"
#include "services/dont_destroy.h"
#include "services/user_settings.h"
#include "session/final_score.h"
#include "session/hud.h"
#include "support/bonus_play.h"

namespace wex::testing {
namespace {

using enum Bonus::TypeOfBonus;
using platform::SpriteRenderer;

/// The clock deals each item, wherever it likes, and the player fetches and uses it by touches.
class PlayingWithBonuses : public BonusPlay {
 protected:
  void StartLevelThatDeals(int index, Kind kind) {
    Approve(index, {kind});
    StartEmptyLevel(index);
  }

  /// Runs until the item has reached the HUD.
  Ref<Bonus> FetchNextItem() {
    // Without an item in time the result is none, which SelectFromBar reports as a failure.
    if (!RunUntil([] { return platform::FindWithTag("Bonus") != nullptr; })) return nullptr;
    const auto bonus = platform::FindWithTag("Bonus")->Get<Bonus>();
    EXPECT_TRUE(Fetch(bonus->Object()));
    // Some items are used up and destroyed on arrival, so a handle that has turned to none counts
    // as arrived too. The caller may therefore get none back.
    RunUntil([&] { return !bonus || bonus->Collected; }, 3s);
    return bonus;
  }

  /// Presses the button of an item that waits in the bar, which shows it selected then.
  void SelectFromBar(Ref<Bonus> bonus) {
    ASSERT_TRUE(bonus && bonus->Collected);
    const auto& slots = Session().hudScript->GetBonusArray();
    // If the item is not in the bar, the index equals the number of slots, and the assertion below
    // stops before the button array is read.
    const auto slot = std::ranges::find(slots, Ref(bonus->Object())) - slots.begin();
    ASSERT_LT(slot, std::ssize(slots));
    // Looks the sprite up at each call, so the same question can be asked before and after the
    // press.
    const auto picture = [&] {
      return Session().hudScript->hudBonusButtons[slot]->Child(0).Get<SpriteRenderer>()->sprite;
    };
    EXPECT_EQ(picture(), bonus->GetImage());
    PressButtonOf(bonus);
    EXPECT_EQ(picture(), bonus->GetSelectedImage());
  }

  /// Ends the game, and gives the record that the results show.
  GameInfo Results() {
    // By now the item must have left the bar, whether it worked on arrival or was used from there.
    EXPECT_EQ(Session().HowManyCollectedBonuses(), 0);
    Hero().AdjustHealth(-1000);
    // Copied before the change of scene, so the record no longer depends on the objects of the
    // level.
    const GameInfo record = *DontDestroy::Instance->CurrentPlayersInfo;
    RunUntilScene("Final Scene");
    return record;
  }
};

TEST_F(PlayingWithBonuses, AHeartHeals) {
  StartLevelThatDeals(0, HEALTH);
  Hero().AdjustHealth(-60);
  FetchNextItem();
  EXPECT_EQ(Hero().GetHealth(), 90);
  const GameInfo results = Results();
  EXPECT_EQ(results.Heart, 1);
  EXPECT_EQ(FinalScore::GetBonusesUsed(results), 1);
}

TEST_F(PlayingWithBonuses, CoinsAreStillThereAfterARestart) {
  StartLevelThatDeals(4, MONEY_BAG);
  const int before = UserSettings::gamerCoins;
  FetchNextItem();
  RunFrames(2);
  const GameInfo results = Results();
  EXPECT_EQ(results.Coins, 1);
  EXPECT_GE(results.TotalCoins, 5);

  Restart();
  Launch();
  RunUntilScene("MainMenu");
  // The restart ends the first run, so the total must have been saved with the coins of the game
  // added to it.
  EXPECT_EQ(UserSettings::gamerCoins, before + results.TotalCoins);
}

TEST_F(PlayingWithBonuses, TheToolsMendABuilding) {
  StartLevelThatDeals(3, PROPERTY_REPAIR);
  Property& church = Building("church 2");
  // The damage of 250 is more than the 187 that the repair gives back, so the building's full
  // health does not cut the gain short.
  church.AdjustHealth(-250);
  const int before = church.GetHealth();
  SelectFromBar(FetchNextItem());
  Tap(church.Object());
  RunFor(0.5s);
  EXPECT_EQ(church.GetHealth(), before + 187);
  EXPECT_EQ(Results().Repair, 1);
}

TEST_F(PlayingWithBonuses, TheBlunderbussFellsWhatIsNear) {
  StartLevelThatDeals(1, BLUNDER_BUSS);
  SelectFromBar(FetchNextItem());
  // Three targets on different sides, at distances of 5, 5 and 4, must all fall to a single shot.
  for (const Vec2 way : {Vec2{5, 0}, {-5, 0}, {0, 4}}) Stand(HeroAt() + way);
  TapWorld({});
  RunFor(0.6s);
  const GameInfo results = Results();
  EXPECT_EQ(results.ZombiesKilled, 3);
  EXPECT_EQ(results.BlunderBuss, 1);
}

TEST_F(PlayingWithBonuses, AnInjectedZombieHuntsTheOthers) {
  StartLevelThatDeals(0, SYRINGE);
  SelectFromBar(FetchNextItem());
  Hero().Object().SetPosition({15, -12});
  Zombie& prey = Stand(kOpenGround + Vec2{5, 0});
  Tap(PutZombie(kOpenGround));
  RunUntil([&] { return prey.LivesLeft() == 0; }, 8s);
  EXPECT_EQ(Results().Syringe, 1);
}

TEST_F(PlayingWithBonuses, TheEagleIsLaunchedFromItsNest) {
  StartLevelThatDeals(2, EAGLE);
  SelectFromBar(FetchNextItem());
  // The first tap uses the item and brings the eagle into the level. The tap on the eagle itself,
  // after the prey is in place, sends it off.
  TapWorld({});
  RunFor(1s);
  Zombie& prey = Stand({-25, -13});
  Tap(platform::FindOfType<EagleAction>()->Object());
  RunUntil([&] { return prey.LivesLeft() == 0; }, 15s);
  EXPECT_EQ(Results().Eagle, 1);
}

TEST_F(PlayingWithBonuses, MiloIsRescuedForGood) {
  StartLevelThatDeals(0, SYRINGE);
  UserSettings::gamerLevelsPlayed = 10;
  Session().GetLevelManager()->SetCurrentRound(5);
  Session().CreateBonus(BLUNDER_BUSS);  // he is never the first of a round
  // The item made by hand only fills the first place of the round. It has to go at once, or
  // FetchNextItem would find it by its tag and fetch it instead.
  platform::DestroyNow(platform::FindWithTag("Bonus"));
  SelectFromBar(FetchNextItem());
  TapWorld({});
  RunFor(0.2s);
  EXPECT_EQ(Results().Milo, 1);

  Restart();
  // Cleared in memory before the launch, so the true at the end must come from what the earlier
  // run saved.
  UserSettings::gamerSecretNeighbourSaved = false;
  Launch();
  RunUntilScene("MainMenu");
  EXPECT_TRUE(UserSettings::gamerSecretNeighbourSaved);
}

}  // namespace
}  // namespace wex::testing
