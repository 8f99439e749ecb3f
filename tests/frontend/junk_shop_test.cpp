/*
 * Plays through the junk shop by pressing its controls: open a box, choose an item, buy, confirm.
 * The outcome is read from the static fields of UserSettings and from the texts on screen. Tests
 * that end in Reboot check what was stored as well as what is held in memory. The cases cover
 * exact prices, repeated purchases, the default item, a store that refuses to write, and wearing
 * what was bought.
 */
#include "frontend/presstoplay.h"
#include "services/dont_destroy.h"
#include "services/user_settings.h"
#include "support/disk_faults.h"
#include "support/menu_play.h"

namespace wex::testing {
namespace {

using SKINS = UserSettings::SKINS;

/// Which of costumes, maps and freedom from adverts the player has, by their first letters.
std::string Owned() {
  // The letters keep a fixed order, so costumes and maps together read "cm", never "mc".
  return std::string(UserSettings::gamerPlayInHalloweenCostume ? "c" : "") +
         (UserSettings::gamerPlayWithHalloweenMap ? "m" : "") +
         (UserSettings::gamerNoAdverts ? "a" : "");
}

class Shop : public MenuPlay {
 protected:
  // The coins are saved after PrepareRun and before the menu opens, so the shop is entered with
  // the balance already in place.
  void EnterWith(int coins, const std::string& language = "gb") {
    PrepareRun();
    UserSettings::SaveGamerCoins(coins);
    OpenMenuIn(language);
    GoToJunkShop();
  }
  // Expects an open box. It closes the message again, so that the caller can go on pressing
  // buttons in that box.
  void ExpectRefusal(const char* key) {
    Press("BuyItemButton");
    EXPECT_EQ(TextOf("ShopMessageText"), Translate(key));
    Press("ShopMessageOKButton");
  }
  // Fits only a purchase that goes through: a refusal shows its message instead and is closed by
  // another button, as in ExpectRefusal.
  void Buy() {
    Press("BuyItemButton");
    Press("ItemContinueButton");
  }
  // The choice is read from where the marker stands: it has to lie on the item itself, within a
  // thousandth of a unit.
  static bool Selected(const char* item) {
    return Distance(Menu().shop.selectedShopItem->Position(), platform::Find(item)->Position()) <
           0.001f;
  }
};

// The texts are borrowed pointers, which is enough for the string literals used below. The field
// owned holds what Owned() should return after the purchase.
struct Offer {
  const char *language, *box, *item;
  int price;
  const char* owned;
};
void PrintTo(const Offer& offer, std::ostream* out) { *out << offer.item; }
class ShopOffer : public Shop, public ::testing::WithParamInterface<Offer> {};

TEST_P(ShopOffer, SellsOnceAndForItsPriceExactly) {
  const Offer& offer = GetParam();
  // One coin short: with a price of 1000 the player enters with 999 and is refused. The balance is
  // then raised to exactly 1000 while the box stays open, and the purchase leaves 0.
  EnterWith(offer.price - 1, offer.language);
  Press(offer.box);
  Press(offer.item);
  EXPECT_EQ(TextOf(offer.item), std::to_string(offer.price));
  ExpectRefusal("NeedMoreCoins");
  UserSettings::SaveGamerCoins(offer.price);
  Buy();
  EXPECT_EQ(TextOf(offer.item), Translate("Owned"));
  EXPECT_EQ(TextOf("CoinCounter"), "0");
  // Tried with no coins left, so this also shows that ownership is reported ahead of the lack of
  // money.
  ExpectRefusal("AlreadyOwned");

  Reboot();
  EXPECT_EQ(Owned(), offer.owned);
  EXPECT_EQ(UserSettings::gamerCoins, 0);
}

INSTANTIATE_TEST_SUITE_P(All, ShopOffer,
                         ::testing::Values(Offer{"gb", "SkinsBox", "CostumesItem", 1000, "c"},
                                           Offer{"gb", "MapsBox", "MapsItem", 1000, "m"},
                                           Offer{"gb", "BundlesBox", "BundleItem", 1500, "cm"},
                                           Offer{"us", "BundlesBox", "NoAdvertsItem", 2500, "a"},
                                           Offer{"d", "BundlesBox", "NoAdvertsGermanItem", 2500,
                                                 "a"}));

TEST_F(Shop, TheDefaultItemBuysNothingInASingleBoxAndTheBundleInTheBundlesBox) {
  EnterWith(9000);
  for (const auto& [box, item] : {std::pair{"SkinsBox", "CostumesItem"}, {"MapsBox", "MapsItem"}}) {
    Press(box);
    Press(item);
    // A second press on the chosen item hands the choice back to DefaultItem. Pressing DefaultItem
    // twice leaves it chosen, so BuyItemButton sells nothing in these boxes.
    Press(item);
    EXPECT_TRUE(Selected("DefaultItem"));
    Press(item);
    Press("DefaultItem");
    Press("DefaultItem");
    Press("BuyItemButton");
    Press("ItemBoxOKButton");
  }
  EXPECT_EQ(Owned(), "");
  EXPECT_EQ(UserSettings::gamerCoins, 9000);

  Press("BundlesBox");
  Press("NoAdvertsItem");
  Press("NoAdvertsItem");
  EXPECT_TRUE(Selected("DefaultItem"));
  // In the bundles box the default choice stands for the bundle: 9000 less 1500 leaves 7500, and
  // both costumes and maps are owned.
  Buy();
  EXPECT_EQ(Owned(), "cm");
  EXPECT_EQ(UserSettings::gamerCoins, 7500);
  EXPECT_EQ(TextOf("BundleItem"), Translate("Owned"));
  ExpectRefusal("AlreadyOwned");
}

TEST_F(Shop, ABoxOpensOnTheSkinInUseAndHalfABundleIsNotOwned) {
  EnterWith(1500);
  // Only the map is owned and worn, so its box opens on it. The bundle also needs the costumes, so
  // it can still be bought, and 1500 coins just cover it.
  UserSettings::gamerPlayWithHalloweenMap = true;
  UserSettings::gamerSkin = SKINS::HALLOWEEN_MAPS;
  Press("MapsBox");
  EXPECT_TRUE(Selected("MapsItem"));
  Press("ItemBoxOKButton");
  Press("BundlesBox");
  EXPECT_TRUE(Selected("DefaultItem"));
  Press("BundleItem");
  Buy();
  EXPECT_EQ(Owned(), "cm");
}

TEST_F(Shop, APurchaseThatCannotBeStoredBuysNothingAndCostsNothing) {
  EnterWith(1500);
  Press("BundlesBox");
  Press("BundleItem");
  // One refused key belongs to the goods and the other to the money. Whichever fails, neither side
  // of the purchase may change, in memory or after the reboot.
  for (const char* key : {"PLAY_WITH_HALLOWEEN_MAPS", "GAMER_COINS"}) {
    const FailingStore failing(key);
    ExpectRefusal("PurchaseFailed");
    EXPECT_EQ(Owned(), "");
    EXPECT_EQ(UserSettings::gamerCoins, 1500);
  }
  Reboot();
  EXPECT_EQ(Owned(), "");
  EXPECT_EQ(UserSettings::gamerCoins, 1500);
}

TEST_F(Shop, WhatWasBoughtCanBeWornInTheSameVisit) {
  EnterWith(1500);
  Press("BundlesBox");
  Press("BundleItem");
  Buy();
  Press("ItemBoxOKButton");
  LeaveJunkShop();
  GoToProfileSettings();
  Press("ChangeSkinsButton");

  // The picture beside a box ticks it too.
  const std::string picture = "Picture";
  // Character and surroundings are ticked separately and combine into one skin. With the character
  // on, ticking the surroundings too gives HALLOWEEN_ALL, and going back to the default
  // surroundings leaves HALLOWEEN_SKINS. The repeated first tap shows that a ticked box stays
  // ticked.
  const std::pair<std::string, SKINS> taps[] = {
      {SkinsChoice::kHalloweenCharacter, SKINS::HALLOWEEN_SKINS},
      {SkinsChoice::kHalloweenCharacter, SKINS::HALLOWEEN_SKINS},
      {SkinsChoice::kDefaultCharacter + picture, SKINS::DEFAULT},
      {SkinsChoice::kHalloweenEnvironment + picture, SKINS::HALLOWEEN_MAPS},
      {SkinsChoice::kHalloweenCharacter + picture, SKINS::HALLOWEEN_ALL},
      {SkinsChoice::kDefaultEnvironment, SKINS::HALLOWEEN_SKINS}};
  for (const auto& [control, skin] : taps) {
    Press(control);
    EXPECT_EQ(UserSettings::gamerSkin, skin) << control;
  }
  Reboot();
  EXPECT_EQ(UserSettings::gamerSkin, SKINS::HALLOWEEN_SKINS);
}

}  // namespace
}  // namespace wex::testing
