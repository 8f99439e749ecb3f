/*
 * Keeps the coin counter and the rooms where an advert earns coins. A finished rewarded advert is
 * saved to the profile at once, and the same sum is put into newCoinsToAdd. FrameStep then calls
 * IncrementCoins until that is zero, so the counter climbs to a total that is already stored.
 * Whatever changes either number should be followed by UpdateCoins.
 */
#include "frontend/presstoplay.h"
#include "platform/audio/audio.h"
#include "platform/ui/widgets.h"
#include "services/dont_destroy.h"
#include "services/saturating.h"
#include "services/sound_manager.h"
#include "services/user_settings.h"
#include "services/wex_helper.h"

namespace wex {
namespace {

using platform::AdvertResult;

constexpr int kAdvertReward = 100;
/// In seconds: how long the counting is heard after its end, and when the counter shows in a room.
constexpr float kSoundTail = 0.25f;
constexpr float kCounterDelay = 0.5f;
/// Between the counter and the edges of the view.
constexpr float kCounterMargin = 0.2f;

void Report(const std::string& tag, AdvertResult result, int reward) {
  switch (result) {
    case AdvertResult::Failed:
      WexHelper::AddDebug(tag + ", player failed to launch the ad! Internet issue?");
      break;
    case AdvertResult::Skipped:
      WexHelper::AddDebug(tag + ", player didn't fully watch the ad, so 0 coins");
      break;
    case AdvertResult::Finished:
      WexHelper::AddDebug(tag + ", player watched the ad, so " + std::to_string(reward) + " coins");
      break;
  }
}

}  // namespace

// Shows the stored coins less those still to be counted: with 350 stored and 100 pending it reads
// 250.
void presstoplay::UpdateCoins() {
  coins.coinCounterSceneObject->Child(0).Get<platform::Text>()->text =
      std::to_string(SaturatingAdd(UserSettings::gamerCoins, -coins.newCoinsToAdd));
}

void presstoplay::IncrementCoins() {
  // The source is kept while the counting lasts, so later steps don't start the sound again.
  if (coins.coinsAudioClip && !coins.coinsAudioSource) {
    coins.coinsAudioSource = SoundManager::Instance->PlaySingleInPool(coins.coinsAudioClip, true);
  }
  const int share = coins.newCoinsToAdd / WexHelper::GetDivider(coins.newCoinsToAdd);
  // When the division gives 0, the whole rest is taken; otherwise the count would never reach
  // zero. With a divider of 10, 100 pending becomes 90, while 3 pending goes in one step.
  coins.newCoinsToAdd -= share < 1 ? coins.newCoinsToAdd : share;
  UpdateCoins();
  if (coins.newCoinsToAdd == 0 && coins.coinsAudioSource) StartRoutine(StopCoinAudio(kSoundTail));
}

platform::Routine presstoplay::StopCoinAudio(float seconds) {
  co_await platform::Seconds{seconds};
  // During the wait new coins may have arrived, and then the sound runs on until that count ends.
  // An earlier routine may also have stopped it already.
  if (coins.newCoinsToAdd != 0 || !coins.coinsAudioSource) co_return;
  coins.coinsAudioSource->Stop();
  // Cleared so that the next count starts a sound of its own.
  coins.coinsAudioSource = nullptr;
}

// An empty `centre` stands for the middle of the view. screenToWorld must be set first, which
// OnStarted does.
void presstoplay::ShowCoinCounter(Thing centre, bool show, bool /*unused*/) {
  SceneObject& counter = coins.coinCounterSceneObject->SetActive(show);
  const Vec2 middle = (centre ? centre->Position() : ScreenCentre()).Xy();
  const Vec2 inset =
      counter.Get<platform::Renderer>()->Bounds().Size() / 2 + Vec2{kCounterMargin, kCounterMargin};
  // With the corner at (8, 4.5) and a counter 2 by 1, the inset is (1.2, 0.7) and the reach (6.8,
  // 3.8). Taking y away below puts the counter in the lower right.
  const Vec2 reach = coins.screenToWorld - inset;
  counter.SetPosition({middle.x + reach.x, middle.y - reach.y, 0});
}

platform::Routine presstoplay::FadeImage(bool /*unused*/, bool showCoinButton) {
  co_await platform::Seconds{kCounterDelay};
  ShowCoinCounter(nullptr, true, showCoinButton);
}

// A value of 1 plays the plain video; any other plays the rewarded one. If no advert is ready,
// nothing more happens after the click.
void presstoplay::ShowAdvert(int standard) {
  WexHelper::ClickAndVibrate();
  if (!platform::Adverts().IsReady()) return;
  // Chosen by the same test as the placement, so that the plain video never pays out coins.
  const auto handler =
      standard == 1 ? &presstoplay::HandleStandardAdResult : &presstoplay::HandleAdResult;
  // The result arrives later, when this menu may be gone, so the reference is tested first and the
  // result dropped if it is empty.
  platform::Adverts().Show(standard == 1 ? "video" : "rewardedVideo",
                           [self = Ref<presstoplay>(this), handler](AdvertResult result) {
                             if (self) ((*self).*handler)(result);
                           });
}

void presstoplay::HandleStandardAdResult(AdvertResult result) {
  if (DontDestroy::Instance->ShowAdvert) {
    // Any result clears the request, a failed or skipped one included, so OnStarted won't play it
    // again for the same request.
    DontDestroy::Instance->ShowAdvert = false;
  } else {
    Report("ptp::hsar", result, 0);
  }
}

void presstoplay::HandleAdResult(AdvertResult result) {
  Report("ptp::har", result, kAdvertReward);
  if (result != AdvertResult::Finished) return;
  // The reward is stored whole, and the counter only catches up with it.
  const int before = UserSettings::gamerCoins;
  if (UserSettings::SaveGamerCoins(SaturatingAdd(before, kAdvertReward))) {
    // Counts what was really added, not the nominal reward: with room for only 30 more before the
    // limit, 30 are counted.
    coins.newCoinsToAdd = SaturatingAdd(coins.newCoinsToAdd, UserSettings::gamerCoins - before);
  } else {
    WexHelper::SetCustomText(coins.whatYouGetForWatchingAnAdText, "CoinsNotSaved");
  }
  UpdateCoins();
}

// Entered from the main screen, to which CloseCoinShop returns. ShowATM opens the same objects
// from within the shop and goes back there instead.
void presstoplay::ShowCoinShop() {
  WexHelper::ClickAndVibrate();
  Switch(true, {coins.coinShop, coins.coinShopGoBackButton, coins.watchAdButton});
  ShowMainButtons(false);
  ShowDimmer();
  RefreshLanguage();
  currentState = STATE::AVATAR_SHOP;
  Switch(false, {profile.currentPictureFrameSceneObject, profile.avatar});
}

void presstoplay::CloseCoinShop() {
  WexHelper::ClickAndVibrate();
  Switch(false, {coins.coinShop, coins.coinShopGoBackButton, coins.watchAdButton, blackBackground});
  ShowMainButtons(true);
  currentState = STATE::MAIN_SCREEN;
}

void presstoplay::ShowATM(bool show) {
  WexHelper::ClickAndVibrate();
  if (show) {
    coins.coinShop->SetPosition(ScreenCentre());
    // Set at each opening, because a failed save may have left "CoinsNotSaved" in its place.
    WexHelper::SetCustomText(coins.whatYouGetForWatchingAnAdText, "YouCanAlsoEarn");
  }
  currentState = show ? STATE::ATM : STATE::MAIN_SHOP;
  Switch(show, {coins.coinShop, coins.coinShopGoBackButton, coins.watchAdButton});
}

}  // namespace wex
