/*
 * Checks the grid of avatars that the junk shop and the profile settings both offer: where its
 * cells lie, how one is chosen or bought, and what happens when that cannot be stored. Tests press
 * cells by their names, then compare the marker, the pictures, the coins and the settings. Reboot
 * separates what is merely held in memory from what has reached the disk, so the checks after it
 * are the ones that prove storing.
 */
#include "scenes/avatars.h"

#include <filesystem>
#include <functional>
#include <memory>

#include "frontend/menu/parts.h"
#include "frontend/presstoplay.h"
#include "platform/graphics/sprite.h"
#include "platform/storage/files.h"
#include "services/dont_destroy.h"
#include "services/wex_helper.h"
#include "support/disk_faults.h"
#include "support/menu_play.h"

namespace wex::testing {
namespace {

class Avatars : public MenuPlay {
 protected:
  void OpenShopGridWith(int coins) {
    PrepareRun();
    // The coins are saved after the run is prepared and before the menu opens, so that the menu
    // starts out with them.
    UserSettings::SaveGamerCoins(coins);
    OpenMenu();
    GoToJunkShop();
    Press("AvatarsBox");
  }
  static TexturePtr PictureOf(const char* cell) {
    return menu::SpriteOf(platform::Find(cell))->SourceTexture();
  }
  static bool Marked(const char* cell) {
    const auto marker = Menu().profile.currentPictureFrameSceneObject;
    // The marker belongs to the grid and not to a cell, so a cell counts as marked when the
    // marker's position lies inside its rectangle. The cell has to exist in the scene.
    return marker->Active() && platform::Find(cell)->Get<platform::Widget>()->WorldRect().Contains(
                                   marker->Position().Xy());
  }
  bool MessageHas(const char* part) const {
    return TextOf("AvatarMessage").find(part) != std::string::npos;
  }
};

TEST_F(Avatars, TheFirstRowHasEightCellsAndTheOthersSeven) {
  OpenMenu();
  GoToProfileSettings();
  Press("ChangeAvatarButton");
  const std::pair<int, Vec2> places[] = {
      {0, {22.8f, 13}}, {7, {36.1f, 13}}, {8, {22.8f, 11.1f}}, {15, {22.8f, 9.2f}}};
  for (const auto& [index, place] : places) {
    // Index 7 is still in the first row, at 22.8 + 7 x 1.9 = 36.1. Index 8 begins the second row
    // and, with seven cells there, index 15 the third; rows are 1.9 apart as well.
    const auto cell = Menu().avatarBoxes.avatarsSceneObjects.at(index);
    EXPECT_LT(Distance(cell->Position().Xy(), place), 0.001f) << index;
  }
}

TEST_F(Avatars, ATapChoosesAFreeAvatarAtOnceAndAPlaceholderNever) {
  OpenShopGridWith(0);
  EXPECT_TRUE(Marked("tobin"));
  Press("marmalade");
  Press("comingsoon");
  EXPECT_TRUE(Marked("marmalade"));
  EXPECT_EQ(Menu().pictures.avatarTextureToUse, avatars::Picture("marmalade"));
  // The picture is already on the disk although no save button has been pressed.
  EXPECT_TRUE(WexHelper::LoadPNG("avatar.png"));
  EXPECT_EQ(UserSettings::gamerAvatarSource, UserSettings::SOURCE::BRAMBLEWICK);
  Menu().SelectLanguage("d");
  EXPECT_EQ(PictureOf("comingsoon"), avatars::Picture("comingsoonGerman"));

  Press("facebook");
  Press("MainAvatarSaveButton");
  EXPECT_FALSE(Menu().avatarBoxes.mainAvatarbox->Active());
  Reboot();
  EXPECT_EQ(UserSettings::gamerAvatarName, "facebook");
  EXPECT_EQ(UserSettings::gamerAvatarSource, UserSettings::SOURCE::FACEBOOK);
}

TEST_F(Avatars, AChoiceIsStoredWithItsPictureOrNotAtAllAndTheBoxSaysSo) {
  const std::string picture = platform::Config().saveFolder + "/avatar.png";
  const struct {
    const char* name;
    std::function<std::unique_ptr<FailingStore>()> fail;
  } cases[] = {{"the picture cannot be written",
                [&] {
                  // A folder of that name is in the file's way.
                  std::filesystem::remove(picture);
                  // The folder gets an entry of its own because an empty one could simply be
                  // removed to make room for the picture.
                  std::filesystem::create_directories(picture + "/taken");
                  // An obstacle on the disk needs no failing store, so the pointer stays empty.
                  return nullptr;
                }},
               {"the name cannot be stored", [] {
                  return std::make_unique<FailingStore>(UserSettings::gamerAvatarSourceConst);
                }}};
  for (const auto& [name, fail] : cases) {
    SCOPED_TRACE(name);
    // The case before may have left a folder here, which would also stop the first, good choice
    // from being stored.
    std::filesystem::remove_all(picture);
    OpenShopGridWith(0);
    Press("marmalade");
    ASSERT_EQ(UserSettings::gamerAvatarName, "marmalade");
    {
      const auto failing = fail();
      // Read after the fault is in place, because setting it up may itself change the picture;
      // only what the tap does is compared.
      const auto before = platform::ReadFile(picture);
      Press("dolly");
      EXPECT_EQ(platform::ReadFile(picture), before);
    }
    EXPECT_EQ(UserSettings::gamerAvatarName, "marmalade");
    EXPECT_TRUE(Menu().settings.saveFailedNotice->Active());
    EXPECT_EQ(TextOf("SaveFailedText"), Translate("AvatarNotSaved"));
    RunFor(0.3s);
    ExpectLegibleTexts("the notice");
    Press("SaveFailedOKButton");
    // The fault ended with the block above, so this start reads the storage as it really is.
    Reboot();
    EXPECT_EQ(UserSettings::gamerAvatarName, "marmalade");
  }
}

TEST_F(Avatars, EachGridKeepsItsOwnCellsAndBothSeeAPurchase) {
  OpenShopGridWith(100);
  Press("MainAvatarGoBackButton");
  LeaveJunkShop();
  GoToProfileSettings();
  Press("ChangeAvatarButton");
  // The first tap on henrietta leads to the purchase and the second, once she is paid for, chooses
  // her. The last button leads on to the other grid, which has to know of both.
  for (const char* control : {"henrietta", "AvatarBuyButton", "AvatarContinueButton", "henrietta",
                              "ProfileAvatarSaveButton", "ViewAvatarsButton"}) {
    Press(control);
  }
  EXPECT_TRUE(Marked("henrietta"));
  EXPECT_EQ(PictureOf("henrietta"), avatars::Picture("henrietta"));
  // Both grids have a cell of this name, so the parent tells whose was found, and the number of
  // children tells that none was added or taken away.
  EXPECT_EQ(platform::Find("henrietta")->Parent(), Menu().avatarBoxes.mainAvatarGroup);
  EXPECT_EQ(Menu().avatarBoxes.mainAvatarGroup->ChildCount(), std::ssize(avatars::All()));
}

TEST_F(Avatars, TheLastCoinBuysOneButDoesNotChooseIt) {
  OpenShopGridWith(150);
  Press("bobby");
  // With 150 coins, 50 are missing for a price of 200. Ambrose costs exactly 150 and leaves 0.
  EXPECT_TRUE(MessageHas("needed: 50"));
  Press("AvatarPurchaseGoBackButton");
  EXPECT_EQ(PictureOf("ambrose"), avatars::Picture("ambroseBlack"));
  Press("ambrose");
  EXPECT_TRUE(MessageHas("Ambrose") && MessageHas("150"));
  Press("AvatarBuyButton");
  Press("AvatarContinueButton");
  EXPECT_EQ(TextOf("CoinCounter"), "0");
  EXPECT_TRUE(Marked("tobin"));
  EXPECT_EQ(PictureOf("ambrose"), avatars::Picture("ambrose"));

  Reboot();
  EXPECT_EQ(UserSettings::gamerCoins, 0);
  EXPECT_EQ(UserSettings::gamerBoughtAvatarsList, Names{"ambrose"});
}

TEST_F(Avatars, ThePriceIsThatOfItsOwnRowAndWithoutOneItIsNotSold) {
  OpenShopGridWith(500);
  // The names carry blanks, capitals and the ending of the dark picture, yet "jack " must find its
  // 30. A blank name must find nothing, although it is contained in one of the rows.
  Menu().costOfAvatarsToPurchase = {{"wispblack", 9, "Wisp"}, {" JackBlack ", 30, "Jack"}};
  EXPECT_EQ(Menu().GetCostOfAvatar("jack "), 30);
  EXPECT_EQ(Menu().GetCostOfAvatar(" "), -1);
  EXPECT_EQ(Menu().GetCostOfAvatar("edgar"), -1);
  Press("edgar");
  EXPECT_EQ(ReachableButtons(), Names{"AvatarPurchaseGoBackButton"});

  Menu().PurchaseAvatar("edgar", -1, "");
  Menu().PurchaseAvatar("wisp", 501, "");
  Menu().PurchaseAvatar("jack", 30, "");
  Menu().PurchaseAvatar("jack", 30, "");
  // Three of the four purchases are refused: a price of -1, one of 501 with 500 coins in hand, and
  // an avatar already owned. What remains is 500 - 30 = 470.
  EXPECT_EQ(UserSettings::gamerCoins, 470);
  EXPECT_EQ(UserSettings::gamerBoughtAvatarsList, Names{"jack"});
}

TEST_F(Avatars, APurchaseThatCannotBeStoredBuysNothingAndCostsNothing) {
  OpenShopGridWith(500);
  Press("wisp");
  for (const char* key : {"GAMER_COINS", "GAMER_BOUGHT_AVATARS"}) {
    // The coins and the list are stored under separate keys, so each is made to fail in turn;
    // either failure must leave both as they were. The store works again at the end of each pass.
    const FailingStore failing(key);
    Press("AvatarBuyButton");
    EXPECT_TRUE(MessageHas("not paid"));
    EXPECT_EQ(UserSettings::gamerCoins, 500);
    EXPECT_EQ(UserSettings::gamerBoughtAvatarsList, Names{});
  }
  ExpectLegibleTexts("the failed purchase");
  Reboot();
  EXPECT_EQ(UserSettings::gamerCoins, 500);
  EXPECT_EQ(UserSettings::gamerBoughtAvatarsList, Names{});
}

}  // namespace
}  // namespace wex::testing
