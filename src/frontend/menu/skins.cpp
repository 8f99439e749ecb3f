/*
 * Lets the player pick the plain or the Halloween look for characters and for maps separately, and
 * saves the two choices as one value. Opening the dialog sets the tick boxes from UserSettings. A
 * click changes the boxes first, and CalculateSkinSetting then reads them back, so between click
 * and save the choice lives only in the active state of each box's first child.
 */
#include "frontend/presstoplay.h"
#include "platform/log.h"
#include "platform/scene/scene.h"
#include "platform/strings.h"
#include "services/user_settings.h"

namespace wex {
namespace {

/// The choice between the plain look and the Halloween one, of the characters or of the maps.
struct Pair {
  Ref<SceneObject> plain, halloween, forSaleText;
  // Copied when the Pair is built, which is why pairs are made anew for each use and not kept: a
  // kept one would miss a later purchase.
  bool owned;

  void Tick(bool useHalloween) const {
    presstoplay::SetSkinTickBox(plain, !useHalloween);
    presstoplay::SetSkinTickBox(halloween, useHalloween);
  }
  void Show(bool inUse) const {
    // A look that is not owned falls back to the plain tick, even when the settings say that it is
    // in use.
    Tick(owned && inUse);
    halloween->SetActive(owned);
    forSaleText->SetActive(!owned);
  }
};

Pair Characters(const SkinsChoice& skins) {
  return {skins.defaultCharacterSkinTickBox, skins.halloweenCharacterSkinTickBox,
          skins.characterAvailableToPurchaseText, UserSettings::gamerPlayInHalloweenCostume};
}

Pair Environments(const SkinsChoice& skins) {
  return {skins.defaultEnvironmentSkinTickBox, skins.halloweenEnvironmentSkinTickBox,
          skins.environmentAvailableToPurchaseText, UserSettings::gamerPlayWithHalloweenMap};
}

}  // namespace

void presstoplay::OpenSkinsDialog() {
  SetSkinSettings();
  Switch(false, {settings.profileSettings, settings.profileSettingsTitleText, profile.userProfile});
  skins.SkinsDialog->SetActive(true);
}

void presstoplay::CloseSkinsDialog() {
  skins.SkinsDialog->SetActive(false);
  Switch(true, {settings.profileSettings, settings.profileSettingsTitleText});
  SetFacebookButtons();
  ShowUserProfile(true);
}

void presstoplay::SetSkinSettings() {
  Characters(skins).Show(UserSettings::WearsHalloweenCostume());
  Environments(skins).Show(UserSettings::UsesHalloweenMaps());
}

void presstoplay::TickBoxClicked(const std::string& tickBoxName) {
  platform::Log("presstoplay::TickBoxClicked, tickBoxName: '" + tickBoxName + "'");
  const Thing tickBox = platform::Find(tickBoxName);
  // A ticked box ignores further clicks, so a choice is cleared only by clicking the other box of
  // its pair.
  if (!tickBox || tickBox->ChildCount() == 0 || IsTicked(tickBox)) return;

  SetSkinTickBox(tickBox, true);
  for (const Pair& pair : {Characters(skins), Environments(skins)}) {
    if (tickBox == pair.plain) pair.Tick(false);
    // For a look that is not owned this undoes the tick set above: owned is false, so the tick
    // goes back to the plain box.
    if (tickBox == pair.halloween) pair.Tick(pair.owned);
  }
  // Has to come after the loop, because it reads the boxes and would otherwise see both of a pair
  // ticked.
  CalculateSkinSetting();
}

void presstoplay::SetSkinTickBox(Thing tickBox, bool ticked) {
  if (tickBox && tickBox->ChildCount() > 0) tickBox->Child(0).SetActive(ticked);
}

bool presstoplay::IsTicked(Thing tickBox) {
  return tickBox && tickBox->ChildCount() > 0 && tickBox->Child(0).Active();
}

void presstoplay::CalculateSkinSetting() {
  using platform::BoolText;
  using SKINS = UserSettings::SKINS;
  const bool defaultCharacter = IsTicked(skins.defaultCharacterSkinTickBox);
  const bool defaultEnvironment = IsTicked(skins.defaultEnvironmentSkinTickBox);
  const bool halloweenCharacter = IsTicked(skins.halloweenCharacterSkinTickBox);
  const bool halloweenEnvironment = IsTicked(skins.halloweenEnvironmentSkinTickBox);

  // A reference, so each assignment below changes the setting in memory before it is saved.
  SKINS& skin = UserSettings::gamerSkin;
  // With plain characters and Halloween maps ticked, this test fails, halloweenCharacter is false,
  // and the result is HALLOWEEN_MAPS.
  if (defaultCharacter && defaultEnvironment) {
    skin = SKINS::DEFAULT;
  } else if (halloweenCharacter) {
    skin = halloweenEnvironment ? SKINS::HALLOWEEN_ALL : SKINS::HALLOWEEN_SKINS;
  } else if (halloweenEnvironment) {
    skin = SKINS::HALLOWEEN_MAPS;
  } else {
    // Leaves the setting as it was, and the save below then stores that earlier value again.
    platform::Log("presstoplay::CalculateSkinSetting, unknown skin setting. defaultCharacter: " +
                  BoolText(defaultCharacter) +
                  ", defaultEnvironment: " + BoolText(defaultEnvironment) +
                  ", halloweenCharacter: " + BoolText(halloweenCharacter) +
                  ", halloweenEnvironment: " + BoolText(halloweenEnvironment));
  }
  UserSettings::SaveGamerSpecialIntValue(static_cast<int>(skin), UserSettings::gamerSkinConst);
}

}  // namespace wex
