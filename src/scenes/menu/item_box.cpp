/*
 * Builds the junk shop's item box: a dialog with the goods, the message that may follow and the
 * animation for a purchase. An item's button passes its number to the controller's
 * `ShopButtonClicked`, and buying goes through `PurchaseDLC`. The items, marker, buttons and
 * dialogs are stored in the controller's `shop`, because this code only creates them and leaves it
 * to others to arrange them and switch them on.
 */
#include "frontend/presstoplay.h"
#include "scenes/menu/indoors.h"
#include "scenes/menu/menu_scene.h"
#include "scenes/menu/scenery.h"
#include "services/wex_helper.h"

namespace wex::menu {
namespace {

using kit::Paint;

// A `std::string` and not a plain literal, so that names can be added to it with +.
const std::string kArt = "Sprites/JunkShop/";
constexpr Vec2 kItemSize{200, 200};

void AddCaption(SceneObject& item, std::string_view key) {
  kit::AddLabel(item, "Caption", key, {0, 166}, {236, 84},
                kit::Body(30).Aligned(platform::Align::LowerCentre));
}

/// Its first child is the text on its tag: the price, until the controller marks it as owned.
void AddPriceTag(SceneObject& item, int price) {
  // Created before the tag, because the text has to be child 0. The sorting order then brings it
  // to the front of the tag, which would otherwise cover it.
  SceneObject& text = kit::AddLiteral(item, "Price", std::to_string(price), {26, -156}, {134, 50},
                                      kit::Heading(38, kit::kInk).Plain());
  text.Get<platform::Text>()->sortingOrder = 1;
  AddFixture(item, kArt + "tag", {0, -158});
}

void AddItems(presstoplay& c, SceneObject& panel) {
  // The items all start in the middle of the panel, on top of one another. `number` is captured by
  // value, since it is a parameter that ends with this call, while the controller is captured by
  // reference and has to outlive the buttons.
  const auto add = [&](const std::string& name, const char* sprite, const char* key,
                       JunkShop::Item number, int price) -> SceneObject& {
    SceneObject& item = kit::AddPictureButton(
        panel, name, kArt + "Items/" + sprite, {}, [&c, number] { c.ShopButtonClicked(number); },
        kItemSize);
    // The tag goes before the caption, or the caption would become the first child and be taken
    // for the price. An item with price 0 has no tag, so there the caption does come first.
    if (price > 0) AddPriceTag(item, price);
    AddCaption(item, key);
    return item;
  };
  JunkShop& shop = c.shop;
  shop.halloweenSkinsButton = add("CostumesItem", "costumes", "HalloweenCostumes",
                                  JunkShop::kCostumes, JunkShop::kCostumesPrice);
  shop.halloweenMapsButton =
      add("MapsItem", "maps", "HalloweenMaps", JunkShop::kMaps, JunkShop::kMapsPrice);
  shop.halloweenBundleButton =
      add("BundleItem", "bundle", "HalloweenBundle", JunkShop::kBundle, JunkShop::kBundlePrice);
  // The two advert items differ in picture and number, one for each language, but share their
  // caption and price.
  shop.noAdsButton = add("NoAdvertsItem", "noAdvertsEnglish", "NoAdverts", JunkShop::kNoAdverts,
                         JunkShop::kNoAdvertsPrice);
  shop.noAdsGerButton = add("NoAdvertsGermanItem", "noAdvertsGerman", "NoAdverts",
                            JunkShop::kNoAdvertsGerman, JunkShop::kNoAdvertsPrice);
  shop.defaultButton = add("DefaultItem", "default", "Default", JunkShop::kDefault, 0);

  // A plain picture and not a button, so there is nothing to click, and no price tag either.
  const auto addPlaceholder = [&](const std::string& language) -> SceneObject& {
    SceneObject& item = kit::AddImage(panel, "ComingSoon" + language + "Item",
                                      kArt + "Items/comingSoon" + language, {}, kItemSize);
    AddCaption(item, "ComingSoon");
    return item;
  };
  shop.comingSoonButton = addPlaceholder("English");
  shop.comingSoonGerButton = addPlaceholder("German");
  // One marker serves all the items, so it is a child of the panel and not of an item.
  shop.selectedShopItem = AddFixture(panel, kArt + "marker", {});
  Pulse(*shop.selectedShopItem, 0.03f, 1.2f);
}

}  // namespace

void BuildItemBox(presstoplay& c) {
  JunkShop& shop = c.shop;
  shop.avatarSmallBox = DialogCanvas("ItemBox", kJunkShop);
  kit::AddDimmer(*shop.avatarSmallBox);
  SceneObject& panel = kit::AddPanel(*shop.avatarSmallBox, "ItemPanel", {}, {1020, 790}, "");
  shop.avatarSmallBoxTitleText = kit::TitleOf(panel);
  AddItems(c, panel);
  kit::AddLabel(panel, "Hint", "ShopHint", {0, -180}, {900, 50}, kit::Body(28, kit::kWood));

  shop.avatarSmallBoxOkButton =
      kit::AddButton(panel, "ItemBoxOKButton", "OK", {-200, -272}, kit::kButtonSize, Paint::Wood,
                     WexHelper::ClickAndVibrate);
  // Lies in the same place as the grey button below, so only one of the two should be switched on
  // at a time. The grey one is given no action.
  shop.buyDLCButton = kit::AddButton(panel, "BuyItemButton", "", {200, -272}, kit::kButtonSize,
                                     Paint::Orange, [&c] { c.PurchaseDLC(); });
  shop.buyDLCGreyButton =
      kit::AddButton(panel, "BuyItemGreyButton", "", {200, -272}, kit::kButtonSize, Paint::Grey);

  // `Notice` merely refers to the objects, so it can go once the handles are stored. The OK button
  // needs no handle, as its action is already set.
  const Notice message = BuildNotice("ShopMessage", kJunkShop, "Sprites/Figures/Portraits/Milo", "",
                                     [&c] { c.CloseDLCMessageBox(); });
  shop.avatarBoxSmallMessageDialog = message.dialog;
  shop.avatarBoxSmallMessageDialogText = message.text;

  shop.avatarBoxSmallPurchaseAnimation = BuildPurchaseAnimation("ItemPurchaseAnimation");
  // Added last, so that the frame stays the animation's second child. As a child of the animation,
  // the button is hidden along with it.
  kit::AddButton(*shop.avatarBoxSmallPurchaseAnimation, "ItemContinueButton", "Continue", {0, -405},
                 kit::kButtonSize, Paint::Orange, [&c] { c.CloseDLCPurchaseAnimation(); });
}

}  // namespace wex::menu
