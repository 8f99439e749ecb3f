/*
 * Shows costumes, maps and bundles in one shared box and sells what is selected there. ShowItemBox
 * lays out three items and puts the marker on one, and ShopButtonClicked moves the marker.
 * PurchaseDLC keeps no record of its own: it reads the open box from the active items and the
 * selection from the marker's place, then leaves checks and payment to Sell. The message and the
 * purchase animation hide the buy and OK buttons until their closing methods bring them back.
 */
#include <algorithm>

#include "frontend/menu/parts.h"
#include "frontend/presstoplay.h"
#include "services/wex_helper.h"

namespace wex {
namespace {

constexpr float kRowHeight = 0.46f;
// The middle item stands at the centre of the row, its neighbours 2.5 to the left and right.
constexpr float kItemStep = 2.5f;

/// The marker's place is all that says which item is selected.
bool StandsOn(Ref<SceneObject> marker, Ref<SceneObject> item) {
  // Allows for float error, yet lies far below the 2.5 between neighbours, so the marker cannot
  // match two places of the row.
  constexpr float kRounding = 0.001f;
  return platform::Distance(marker->Position(), item->Position()) < kRounding;
}

void MoveOnto(Ref<SceneObject> marker, Ref<SceneObject> item) {
  marker->SetPosition(item->Position()).SetActive(true);
}

}  // namespace

void presstoplay::ShowSkins(bool show) {
  ShowItemBox(shop.halloweenSkinsButton, "SkinsBox", UserSettings::WearsHalloweenCostume(), show);
}

void presstoplay::ShowMaps(bool show) {
  ShowItemBox(shop.halloweenMapsButton, "MapsBox", UserSettings::UsesHalloweenMaps(), show);
}

void presstoplay::ShowBundles(bool show) {
  ShowItemBox(shop.halloweenBundleButton, "BundlesBox",
              UserSettings::gamerSkin == UserSettings::SKINS::HALLOWEEN_ALL, show);
}

// Lays out the box for one kind of item: the item on the left, the default in the middle and a
// third on the right. The same method closes the box when show is false, bringing back the shop's
// buttons and Milo.
void presstoplay::ShowItemBox(Thing item, const char* titleKey, bool inUse, bool show) {
  const Vec3 row = ScreenCentre() + Vec3{0, kRowHeight};
  shop.avatarSmallBox->SetPosition(ScreenCentre());
  ShowJunkShopButtons2(!show);
  shop.miloAnimation->SetActive(!show);

  const bool german = menu::InGerman();
  // The bundles box offers freedom from adverts in third place, the others a coming-soon item,
  // each with a German twin.
  const Thing third = item == shop.halloweenBundleButton
                          ? (german ? shop.noAdsGerButton : shop.noAdsButton)
                          : (german ? shop.comingSoonGerButton : shop.comingSoonButton);
  // The boxes share these objects, so whatever another box left on must go first. PurchaseDLC asks
  // for the costumes first: if that item stayed on, an open bundles box would be taken for the
  // costumes box. The coming-soon pair is not part of Items and needs its own call.
  Switch(false, shop.Items());
  Switch(false, {shop.comingSoonButton, shop.comingSoonGerButton});
  item->SetPosition(row - Vec3{kItemStep, 0}).SetActive(true);
  shop.defaultButton->SetPosition(row).SetActive(true);
  third->SetPosition(row + Vec3{kItemStep, 0}).SetActive(true);

  if (show) {
    WexHelper::SetCustomText(shop.avatarSmallBoxTitleText, titleKey);
    MarkOwnedItems();
    // Bound anew at each opening, because the button has to close the box with the item and title
    // it was opened with. The title is captured as a bare pointer, so it must outlive the binding,
    // as the literals passed above do. inUse may be false here, since it is read only on opening.
    menu::Rebind(shop.avatarSmallBoxOkButton, this,
                 [this, item, titleKey] { ShowItemBox(item, titleKey, false, false); });
    EnableDLCBuyButton(true);
    // Comes after the items are placed, since the marker copies the item's present position.
    MoveOnto(shop.selectedShopItem, inUse ? item : shop.defaultButton);
  }
  shop.avatarSmallBox->SetActive(show);
}

// Writes the label on what is owned and does not take it off again. The bundle counts as owned
// once costumes and maps both are, even if they were bought one by one.
void presstoplay::MarkOwnedItems() {
  const auto mark = [](Thing item, bool owned) {
    if (owned) WexHelper::SetTextButton(item, "Owned");
  };
  const bool costumes = UserSettings::gamerPlayInHalloweenCostume;
  const bool maps = UserSettings::gamerPlayWithHalloweenMap;
  mark(shop.halloweenSkinsButton, costumes);
  mark(shop.halloweenMapsButton, maps);
  mark(shop.halloweenBundleButton, costumes && maps);
  mark(shop.noAdsButton, UserSettings::gamerNoAdverts);
  mark(shop.noAdsGerButton, UserSettings::gamerNoAdverts);
}

void presstoplay::ShopButtonClicked(int item) {
  // The number indexes the six entries of Items, so anything outside 0 to kDefault is dropped.
  if (item < 0 || item > JunkShop::kDefault) return;
  const Thing button = shop.Items()[static_cast<std::size_t>(item)];
  // A click on the item that is already selected undoes the selection and sends the marker back to
  // the default item.
  if (shop.selectedShopItem->Active() && StandsOn(shop.selectedShopItem, button)) {
    SelectDefaultButton(true);
  } else {
    MoveOnto(shop.selectedShopItem, button);
  }
}

// With false the marker is merely hidden and keeps its place.
void presstoplay::SelectDefaultButton(bool select) {
  if (select) MoveOnto(shop.selectedShopItem, shop.defaultButton);
  shop.selectedShopItem->SetActive(select);
}

void presstoplay::EnableDLCBuyButton(bool enable) {
  shop.buyDLCButton->SetActive(enable);
  shop.buyDLCGreyButton->SetActive(!enable);
}

void presstoplay::PurchaseDLC() {
  WexHelper::ClickAndVibrate();
  // A Ware refers to the profile's own flag, so what Sell writes through it changes the profile
  // directly.
  const JunkShop::Ware costumes{UserSettings::gamerPlayInHalloweenCostume,
                                UserSettings::gamerPlayInHalloweenCostumeConst};
  const JunkShop::Ware maps{UserSettings::gamerPlayWithHalloweenMap,
                            UserSettings::gamerPlayWithHalloweenMapConst};
  const JunkShop::Ware noAdverts{UserSettings::gamerNoAdverts, UserSettings::gamerNoAdvertsConst};

  const auto selected = [this](Thing item) {
    // The place alone is not enough: the English and German items share the third place, and the
    // one that is off may still stand there from an earlier layout.
    return item->Active() && StandsOn(shop.selectedShopItem, item);
  };
  // The open box is told by its item. In the bundles box, whatever is not freedom from adverts,
  // the default item included, means the bundle.
  if (shop.halloweenSkinsButton->Active()) {
    // With the default or the coming-soon item selected, nothing is sold; the maps box behaves
    // alike.
    if (selected(shop.halloweenSkinsButton))
      Sell(shop.halloweenSkinsButton, JunkShop::kCostumesPrice, {costumes});
  } else if (shop.halloweenMapsButton->Active()) {
    if (selected(shop.halloweenMapsButton))
      Sell(shop.halloweenMapsButton, JunkShop::kMapsPrice, {maps});
  } else if (shop.halloweenBundleButton->Active()) {
    if (selected(shop.noAdsButton)) {
      Sell(shop.noAdsButton, JunkShop::kNoAdvertsPrice, {noAdverts});
    } else if (selected(shop.noAdsGerButton)) {
      Sell(shop.noAdsGerButton, JunkShop::kNoAdvertsPrice, {noAdverts});
    } else {
      Sell(shop.halloweenBundleButton, JunkShop::kBundlePrice, {costumes, maps});
    }
  }
  UpdateCoins();
}

// Checks ownership first, then coins, then whether the purchase could be stored, and shows a
// message at the first that fails. The price may use up the last coin: 1500 coins buy the bundle
// and leave 0.
void presstoplay::Sell(Thing item, int price, std::initializer_list<JunkShop::Ware> wares) {
  // Runs inside SaveTogether, so that the flags and the payment are stored as one step.
  const auto buy = [&] {
    for (const JunkShop::Ware& ware : wares) {
      // Can be assigned although the ware is const, because the member is a reference.
      ware.owned = true;
      UserSettings::SaveGamerSpecialBoolValue(true, ware.key);
    }
    UserSettings::SaveGamerCoins(UserSettings::gamerCoins - price);
  };

  if (std::ranges::all_of(wares, [](const JunkShop::Ware& ware) { return ware.owned; })) {
    ShowAvatarBoxSmallMessageDialog("AlreadyOwned");
  } else if (UserSettings::gamerCoins < price) {
    ShowAvatarBoxSmallMessageDialog("NeedMoreCoins");
  } else if (!UserSettings::SaveTogether(buy)) {
    ShowAvatarBoxSmallMessageDialog("PurchaseFailed");
  } else {
    ShowDLCPurchaseAnimation(item);
    MarkOwnedItems();
    PlayPurchaseSound();
  }
}

// Takes away the buy and OK buttons, so the message has to be closed through CloseDLCMessageBox
// before the box can be used again.
void presstoplay::ShowAvatarBoxSmallMessageDialog(const std::string& key) {
  WexHelper::SetCustomText(shop.avatarBoxSmallMessageDialogText, key);
  shop.avatarBoxSmallMessageDialog->SetActive(true);
  Switch(false, {shop.buyDLCButton, shop.avatarSmallBoxOkButton});
}

void presstoplay::CloseDLCMessageBox() {
  shop.avatarBoxSmallMessageDialog->SetActive(false);
  Switch(true, {shop.buyDLCButton, shop.avatarSmallBoxOkButton});
}

void presstoplay::ShowDLCPurchaseAnimation(Thing itemButton) {
  Switch(false, {shop.buyDLCButton, shop.avatarSmallBoxOkButton});
  // The animation shows the same picture as the button of the item sold.
  ShowPurchaseAnimation(shop.avatarBoxSmallPurchaseAnimation, menu::SpriteOf(itemButton));
}

// Undoes ShowDLCPurchaseAnimation and also ends the sound that Sell started.
void presstoplay::CloseDLCPurchaseAnimation() {
  Switch(true, {shop.buyDLCButton, shop.avatarSmallBoxOkButton});
  shop.avatarBoxSmallPurchaseAnimation->SetActive(false);
  StopPurchaseSound();
}

}  // namespace wex
