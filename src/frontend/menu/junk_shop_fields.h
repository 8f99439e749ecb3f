#pragma once

#include <vector>

#include "services/vocabulary.h"

namespace wex {

struct JunkShop {
  static constexpr int kCostumesPrice = 1000;
  static constexpr int kMapsPrice = 1000;
  static constexpr int kBundlePrice = 1500;
  static constexpr int kNoAdvertsPrice = 2500;

  /// The numbers that `ShopButtonClicked` takes.
  enum Item { kBundle = 0, kMaps, kCostumes, kNoAdverts, kNoAdvertsGerman, kDefault };
  /// What an item consists of: a flag of the profile, and the key that it is stored under.
  struct Ware {
    bool& owned;
    const char* key;
  };

  Ref<SceneObject> milosJunkShopBack, milosShopSign, miloAnimation, milosShopComingSoonText;
  Ref<SceneObject> milosJunkShopGoBackButton, milosJunkShopATMButton, milosJunkShopAvatarButton;
  Ref<SceneObject> milosJunkShopBundlesButton, milosJunkShopConsumablesButton;
  Ref<SceneObject> milosJunkShopEmptyButton, milosJunkShopSkinsButton, milosJunkShopMapsButton;
  Ref<SceneObject> milosJunkShopEmptyBoxPopUp, milosJunkShopEmptyBoxOKButton;
  Ref<SceneObject> milosJunkShopStillEmptyText;
  Ref<SceneObject> comingSoon, comingSoonText, comingSoonOkBrownButton;

  /// The one box in which costumes, maps and bundles are shown.
  Ref<SceneObject> avatarSmallBox, avatarSmallBoxTitleText, avatarSmallBoxOkButton;
  Ref<SceneObject> buyDLCButton, buyDLCGreyButton;
  /// The first child of each is the text that says "Owned".
  Ref<SceneObject> halloweenSkinsButton, halloweenMapsButton, halloweenBundleButton;
  Ref<SceneObject> noAdsButton, noAdsGerButton;
  Ref<SceneObject> defaultButton, comingSoonButton, comingSoonGerButton;
  /// The item on which it stands is the selected one.
  Ref<SceneObject> selectedShopItem;
  Ref<SceneObject> avatarBoxSmallMessageDialog, avatarBoxSmallMessageDialogText;
  /// Its second child shows the frame, and that child's first the item.
  Ref<SceneObject> avatarBoxSmallPurchaseAnimation;

  std::vector<Ref<SceneObject>> Buttons() const {
    return {milosJunkShopGoBackButton,  milosJunkShopATMButton,         milosJunkShopAvatarButton,
            milosJunkShopBundlesButton, milosJunkShopConsumablesButton, milosJunkShopEmptyButton,
            milosJunkShopSkinsButton,   milosJunkShopMapsButton};
  }
  /// By `Item`.
  std::vector<Ref<SceneObject>> Items() const {
    return {halloweenBundleButton, halloweenMapsButton, halloweenSkinsButton,
            noAdsButton,           noAdsGerButton,      defaultButton};
  }
};

/// A tick box is ticked while its first child is on.
struct SkinsChoice {
  static constexpr char kDefaultCharacter[] = "DefaultCharacterSkinsTickBox";
  static constexpr char kDefaultEnvironment[] = "DefaultEnvironmentSkinsTickBox";
  static constexpr char kHalloweenCharacter[] = "HalloweenCharacterSkinsTickBox";
  static constexpr char kHalloweenEnvironment[] = "HalloweenEnvironmentsSkinsTickBox";

  Ref<SceneObject> SkinsDialog;
  Ref<SceneObject> defaultCharacterSkinTickBox, halloweenCharacterSkinTickBox;
  Ref<SceneObject> defaultEnvironmentSkinTickBox, halloweenEnvironmentSkinTickBox;
  Ref<SceneObject> characterAvailableToPurchaseText, environmentAvailableToPurchaseText;
  Ref<SceneObject> defaultSkinText, characterSkinText, environmentSkinText, comingSoon1Text;
};

}  // namespace wex
