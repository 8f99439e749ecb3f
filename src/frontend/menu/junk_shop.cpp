/*
 * Moves the player in and out of Milo's junk shop and opens the box that was clicked there.
 * Entering and leaving fire triggers on the menu's animator, while DisplayMilosJunkShopBox turns a
 * box name into the matching view. The coming-soon notice and the empty-box pop-up are handled
 * here as well.
 */
#include "frontend/menu/parts.h"
#include "frontend/presstoplay.h"
#include "platform/animation/animator.h"
#include "services/wex_helper.h"

namespace wex {
namespace {

void ShowEmptyBoxPopUp(const JunkShop& shop, bool show) {
  WexHelper::ClickAndVibrate();
  // The shop's buttons stay visible behind the pop-up but take no clicks until the same call with
  // false frees them.
  for (const Ref<SceneObject>& button : shop.Buttons()) menu::SetInteractable(button, !show);
  presstoplay::Switch(show, {shop.milosJunkShopEmptyBoxPopUp, shop.milosJunkShopEmptyBoxOKButton});
}

}  // namespace

void presstoplay::EnterMainShop() {
  animator->SetTrigger("Shop");
  WexHelper::ClickAndVibrate();
  ShowJunkShopButtons2(true);
}

void presstoplay::LeaveMainShop() {
  animator->SetTrigger("ShopExit");
  WexHelper::ClickAndVibrate();
}

void presstoplay::ShowJunkShopButtons2(bool show) { Switch(show, shop.Buttons()); }

// Lets a caller start the switch now and have it happen after the wait.
platform::Routine presstoplay::ShowJunkShopButtonsDelayed(bool show, float wait) {
  co_await platform::Seconds{wait};
  ShowJunkShopButtons2(show);
}

void presstoplay::DisplayMilosJunkShopBox(const std::string& boxName) {
  // Happens before the name is looked at, so the main avatar box turns brown even for a name that
  // opens nothing.
  DressMainAvatarBox(avatarBoxes.Brown, avatarBoxes.BrownButton);
  if (boxName == "avatars") {
    ViewAvatars(true);
  } else if (boxName == "skins") {
    ShowSkins(true);
  } else if (boxName == "maps") {
    ShowMaps(true);
  } else if (boxName == "bundles") {
    ShowBundles(true);
  } else if (boxName == "consumables" || boxName == "empty") {
    ShowComingSoon(true);
  }
}

void presstoplay::ShowComingSoon(bool show) {
  WexHelper::ClickAndVibrate();
  // Placed on opening only; on closing it goes off where it stands.
  if (show) shop.comingSoon->SetPosition(ScreenCentre());
  shop.comingSoon->SetActive(show);
}

void presstoplay::MilosJunkShopEmptyBoxClick() { ShowEmptyBoxPopUp(shop, true); }

void presstoplay::MilosJunkshopEmptyBoxOKButton() { ShowEmptyBoxPopUp(shop, false); }

}  // namespace wex
