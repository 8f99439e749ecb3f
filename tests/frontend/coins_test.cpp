/*
 * Checks how coins are earned by watching adverts. Most tests put a scripted advert service in
 * place, ask for an advert and end it with a chosen result; one uses the house adverts. A reward
 * has two sides that are checked apart: the stored sum, which must be right at once, and the
 * counter, which climbs to it over many frames. CountUp waits for the counter before the settings
 * are compared.
 */
#include "platform/audio/audio.h"
#include "scenes/adverts/house_advert.h"
#include "services/dont_destroy.h"
#include "services/user_settings.h"
#include "support/disk_faults.h"
#include "support/menu_play.h"
#include "support/scripted_adverts.h"

namespace wex::testing {
namespace {

using enum platform::AdvertResult;
using enum presstoplay::STATE;

class Coins : public MenuPlay {
 protected:
  Coins() { PrepareRun(); }
  void CountUp() {
    RunUntil([] { return Menu().coins.newCoinsToAdd == 0; });
  }

  // Put in place before a test's own body runs, so an advert that is due as the menu opens is
  // recorded too.
  ScriptedAdverts& adverts = ScriptedAdverts::Install();
};

const Names kRoomButtons = {"CoinShopGoBackButton", "WatchAdButton"};

TEST_F(Coins, TheRoomOpensOverTheShopAndOverTheMainScreenAndGoesBackToEach) {
  OpenMenu();
  // Compared again at the end, to show that the closed room leaves nothing over the main screen
  // and blocks none of its buttons.
  const Names mainButtons = ReachableButtons();
  GoToJunkShop();
  Press(Menu().shop.milosJunkShopATMButton);
  EXPECT_EQ(Menu().currentState, ATM);
  EXPECT_EQ(ReachableButtons(), kRoomButtons);
  Press("CoinShopGoBackButton");
  EXPECT_EQ(Menu().currentState, MAIN_SHOP);
  LeaveJunkShop();

  Press("CoinShopButton");
  EXPECT_EQ(Menu().currentState, AVATAR_SHOP);
  EXPECT_EQ(ReachableButtons(), kRoomButtons);
  Press("CoinShopGoBackButton");
  EXPECT_EQ(Menu().currentState, MAIN_SCREEN);
  EXPECT_EQ(ReachableButtons(), mainButtons);
}

TEST_F(Coins, AWatchedAdvertIsCountedInWithASoundAndStored) {
  OpenMenu();
  Press("CoinShopButton");
  Press("WatchAdButton");
  EXPECT_EQ(adverts.shown, Names{"rewardedVideo"});
  adverts.End(Finished);
  RunFrames(50);
  EXPECT_EQ(TextOf("CoinCounter"), "66");
  // The source is taken while the coins are still counting; it has to play on as the counter
  // reaches 100 and be silent 0.3 s later.
  const auto sound = Menu().coins.coinsAudioSource;
  RunFrames();
  EXPECT_EQ(TextOf("CoinCounter"), "100");
  EXPECT_TRUE(sound->IsPlaying());
  RunFor(0.3s);
  EXPECT_FALSE(sound->IsPlaying());

  Reboot();
  EXPECT_EQ(UserSettings::gamerCoins, 100);
}

TEST_F(Coins, TheRewardIsStoredBeforeItIsCountedIn) {
  for (const bool leave : {false, true}) {
    UserSettings::SaveGamerCoins(5000);
    OpenMenu();
    Menu().HandleAdResult(Finished);
    RunFrames(5);
    // The counter has shown only 10 of the 100 coins, yet the next start must find all of them:
    // 5000 + 100 = 5100.
    EXPECT_EQ(TextOf("CoinCounter"), "5010");
    // Ended at once, as by a kill, or by a game that starts before the counter is done.
    if (leave) StartLevel(0);
    Reboot();
    EXPECT_EQ(UserSettings::gamerCoins, 5100);
  }
}

TEST_F(Coins, ARewardThatCannotBeStoredIsNotShownAndTheRoomSaysSo) {
  UserSettings::SaveGamerCoins(5000);
  OpenMenuIn("d");
  Press("CoinShopButton");
  Press("WatchAdButton");
  {
    const FullDisk full;
    adverts.End(Finished);
    // The second lies inside the block, so that whatever the result sets off in later frames also
    // meets the full disk.
    RunFor(1s);
  }
  EXPECT_EQ(TextOf("CoinCounter"), "5000");
  EXPECT_EQ(UserSettings::gamerCoins, 5000);
  EXPECT_EQ(TextOf("CoinShopText"), Translate("CoinsNotSaved"));
  ExpectLegibleTexts("a reward that was not stored");
  Press("CoinShopGoBackButton");
  Press("CoinShopButton");
  EXPECT_EQ(TextOf("CoinShopText"), Translate("YouCanAlsoEarn"));
  Reboot();
  EXPECT_EQ(UserSettings::gamerCoins, 5000);
}

TEST_F(Coins, NoResultTakesAwayCoinsThatAreStillCounting) {
  OpenMenu();
  for (const int standard : {0, 1}) {
    for (const auto result : {Failed, Skipped, Finished}) {
      UserSettings::gamerCoins = 0;
      Menu().HandleAdResult(Finished);
      RunFrames(10);
      // The first 100 coins are still counting when this advert comes. Only a finished rewarded
      // one, asked for with 0, adds another 100 to make 200; any other outcome must leave the
      // first 100 whole.
      Menu().ShowAdvert(standard);
      adverts.End(result);
      CountUp();
      EXPECT_EQ(UserSettings::gamerCoins, result == Finished && !standard ? 200 : 100);
    }
  }
}

TEST_F(Coins, AnAdvertThatIsDueIsShownOnceUnlessAdvertsWereBoughtOff) {
  DontDestroy::Instance->ShowAdvert = true;
  UserSettings::gamerNoAdverts = true;
  OpenMenu();
  UserSettings::gamerNoAdverts = false;
  adverts.ready = false;
  OpenMenu();
  // The first menu was kept from showing the advert by the purchase, the second by the service not
  // being ready.
  EXPECT_TRUE(adverts.shown.empty());

  // It is still due, which must not cost the player a reward.
  adverts.ready = true;
  Menu().ShowAdvert(0);
  adverts.End(Finished);
  CountUp();
  EXPECT_EQ(UserSettings::gamerCoins, 100);

  OpenMenu();
  adverts.End(Skipped);
  OpenMenu();
  // The advert that was due came with the first of the two menus and not with the second, and paid
  // nothing.
  EXPECT_EQ(adverts.shown, (Names{"rewardedVideo", "video"}));
  EXPECT_EQ(UserSettings::gamerCoins, 100);
}

TEST_F(Coins, TheHouseAdvertPaysOnlyWhenItRunsToItsEnd) {
  UseHouseAdverts();
  OpenMenu();
  Press("CoinShopButton");
  Press("WatchAdButton");
  RunFor(2.5s);
  // 2.5 s of ten have passed, and the 7.5 s left are rounded up.
  EXPECT_EQ(TextOf("AdvertCountdown"), "8");
  EXPECT_EQ(ReachableButtons(), Names{"SkipAdvertButton"});
  Press("SkipAdvertButton");
  EXPECT_EQ(Logged("didn't fully watch"), 1);

  Press("WatchAdButton");
  RunFor(12s);
  EXPECT_EQ(UserSettings::gamerCoins, 100);
  EXPECT_EQ(ReachableButtons(), kRoomButtons);

  std::vector<platform::AdvertResult> results;
  const auto note = [&](platform::AdvertResult result) { results.push_back(result); };
  platform::Adverts().Show("billboard", note);
  platform::Adverts().Show("video", note);
  OpenMenu();
  // Each request must have been answered exactly once by now. The callback writes to a local list,
  // so no answer may come after the test has ended.
  EXPECT_EQ(results, (std::vector{Failed, Failed}));
}

}  // namespace
}  // namespace wex::testing
