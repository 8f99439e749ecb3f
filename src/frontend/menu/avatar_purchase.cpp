/*
 * Finds an avatar's price and display name in the price table, offers it in a dialog and carries
 * the purchase through. OfferAvatar settles the price and the purchase state and binds the buy
 * button before ShowAvatarPurchase, which reads both to choose the button and the message. A press
 * leads to PurchaseAvatar, which checks again, saves avatar and coins together, and replaces the
 * dialog with an animation and a continue button. The grid, the offer and the refusals share one
 * text on the avatar canvas, so each message overwrites the last.
 */
#include <algorithm>

#include "frontend/avatar_sprite.h"
#include "frontend/menu/parts.h"
#include "frontend/presstoplay.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/sprite.h"
#include "platform/strings.h"
#include "services/dont_destroy.h"
#include "services/sound_manager.h"
#include "services/wex_helper.h"

namespace wex {
namespace {

using menu::SpriteOf;

// Negative, so that it differs from a price of 0, which can be paid: CanPay turns it down and
// ShowAvatarPurchase reads it as not for sale.
constexpr int kNoPrice = -1;

/// How the one message text looks, and how far above the middle of the view its canvas stands.
struct MessageStyle {
  float height;
  int size;
  Color color;
};
constexpr MessageStyle kAboveGrid{2.9755f, 28, Color::Hex(0xe8b93e)};
constexpr MessageStyle kOffer{0.7255f, 22, Color::Hex(0x000000)};
constexpr MessageStyle kRefusal{kOffer.height, 20, kOffer.color};

// The canvas must have the text as its first child. The place is worked out on each call, from
// wherever the camera then stands.
void ShowMessage(SceneObject& canvas, std::string text, const MessageStyle& style) {
  canvas.SetPosition(presstoplay::ScreenCentre() + Vec3{0, style.height}).SetActive(true);
  platform::Text& message = *canvas.Child(0).Get<platform::Text>();
  message.text = std::move(text);
  message.style.size = style.size;
  message.color = style.color;
}

std::string PurchaseText(const char* key, const std::string& displayName, std::int64_t coins) {
  return platform::ReplaceAll(platform::ReplaceAll(Translate(key), "REPLACETHIS1", displayName),
                              "REPLACETHIS2", std::to_string(coins));
}

/// A row of the price table bears the name of its avatar's silhouette.
const presstoplay::AvatarCost* RowOf(const std::vector<presstoplay::AvatarCost>& table,
                                     const std::string& avatarName) {
  // Without this a blank name would give the key "black" and could match a row of that name.
  if (platform::IsBlank(avatarName)) return nullptr;
  // Case and outer spaces don't count: " Pirate " gives "pirateblack", which finds a row called
  // "PirateBlack".
  const std::string key = platform::ToLower(platform::Trim(avatarName)) + "black";
  const auto row = std::ranges::find_if(
      table, [&](const auto& each) { return platform::ToLower(platform::Trim(each.name)) == key; });
  // The pointer leads into the table itself, so it holds only until the table changes. Of two rows
  // with the same name the first wins.
  return row == table.end() ? nullptr : &*row;
}

// The first test matters: with 50 coins, -1 would pass the second one.
bool CanPay(int price) { return price >= 0 && UserSettings::gamerCoins >= price; }

/// Puts a button into a lower corner of the dialog: `side` is -1 for the left and 1 for the right.
void PlaceInCorner(SceneObject& button, const Rect& dialog, float side) {
  // Half the dialog less a whole button. With a dialog 8 wide and a button 2 wide the inset is 2,
  // so a button centred there ends at 3, half its width short of the edge at 4.
  const Vec2 inset = dialog.Size() / 2 - SpriteOf(button)->Bounds().Size();
  button.SetPosition(dialog.Centre() + Vec2{side * inset.x, -inset.y});
}

}  // namespace

int presstoplay::GetCostOfAvatar(const std::string& name) const {
  const AvatarCost* row = RowOf(costOfAvatarsToPurchase, name);
  return row ? row->costInCoins : kNoPrice;
}

std::optional<std::string> presstoplay::GetDisplayName(const std::string& name) const {
  const AvatarCost* row = RowOf(costOfAvatarsToPurchase, name);
  return row ? std::optional(row->displayName) : std::nullopt;
}

// The match is exact, unlike RowOf: case and spaces count, so a name can have a price and yet no
// silhouette. Null means there is none.
TexturePtr presstoplay::Silhouette(const std::string& name) const {
  const auto found = std::ranges::find(pictures.avatarsBlack, name + "Black", &NamedTexture::name);
  return found == pictures.avatarsBlack.end() ? nullptr : found->texture;
}

// Price plays no part here. An avatar with a silhouette but no row in the table passes, and is
// stopped by CanPay instead.
bool presstoplay::IsForSale(const std::string& name) const {
  return Silhouette(name) &&
         WexHelper::DoesNameExistInList(name, UserSettings::gamerBoughtAvatarsList) != 1;
}

void presstoplay::ShowGridMessage() {
  ShowMessage(*avatarBoxes.mainAvatarCanvas, Translate("UnavailableAvatars"), kAboveGrid);
}

void presstoplay::OfferAvatar(const std::string& name) {
  const int price = GetCostOfAvatar(name);
  const std::string displayName = GetDisplayName(name).value_or("");
  // A missing price also ends up as NOT_ENOUGH_COINS, which greys the button. ShowAvatarPurchase
  // tells the two cases apart by the sign of the price.
  currentPurchaseState =
      CanPay(price) ? PURCHASE_STATUS::DEFAULT : PURCHASE_STATUS::NOT_ENOUGH_COINS;
  purchase.avatarPurchasePriceInCoins = price;
  // The handler keeps copies, because `name` is a reference and the press comes after this call
  // has returned.
  menu::Rebind(purchase.purchaseAvatarBuyButton, this,
               [this, name, price, displayName] { PurchaseAvatar(name, price, displayName); });
  ShowAvatarPurchase(true, name);
}

// Opens the dialog or closes it; `name` matters only for opening. The price and the purchase state
// must be set beforehand, as OfferAvatar does.
void presstoplay::ShowAvatarPurchase(bool show, const std::string& name) {
  WexHelper::ClickAndVibrate();
  StopPurchaseSound();
  const AvatarGrid grid = OpenGrid();
  Switch(!show, {profile.currentPictureFrameSceneObject, grid.goBackButton, grid.saveButton});
  Switch(!show, grid.cells);

  ShowDimmer();
  SetDimmerOrder(show ? menu::kOfferDimmerOrder : menu::kLowDimmerOrder);
  // In the junk shop the box has a shade of its own, and nothing would take the dimmer away.
  if (!show && currentState == STATE::MAIN_SHOP) blackBackground->SetActive(false);

  SceneObject& dialog = purchase.purchaseTheAvatarDialog->SetPosition(ScreenCentre());
  // Measured after the dialog has moved to the centre, since both corners are reckoned from these
  // bounds.
  const Rect area = dialog.Get<platform::Renderer>()->Bounds();
  PlaceInCorner(*purchase.purchaseTheAvatarGoBackButton, area, -1);
  PlaceInCorner(*purchase.purchaseAvatarBuyButton, area, 1);
  // Follows the placing of the buy button, whose position it copies. Only one of the two is shown
  // at a time.
  purchase.purchaseAvatarBuyGreyedButton->SetPosition(purchase.purchaseAvatarBuyButton->Position());

  const bool refused = currentPurchaseState == PURCHASE_STATUS::NOT_ENOUGH_COINS;
  Switch(show, {dialog, purchase.purchaseTheAvatarGoBackButton});
  purchase.purchaseAvatarBuyButton->SetActive(show && !refused);
  purchase.purchaseAvatarBuyGreyedButton->SetActive(show && refused);
  if (!show) {
    // These two are left on by PurchaseAvatar, so closing clears them as well.
    Switch(false, {purchase.purchaseAvatarContinueButton, purchase.purchaseAvatarAnimation});
    ShowGridMessage();
    return;
  }

  SpriteOf(purchase.silhouette) = AvatarSprite(Silhouette(name));
  purchase.avatarPurchaseDisplayName = GetDisplayName(name).value_or("");
  const std::string& displayName = purchase.avatarPurchaseDisplayName;
  const std::int64_t price = purchase.avatarPurchasePriceInCoins;
  SceneObject& canvas = *avatarBoxes.mainAvatarCanvas;
  // Must come before the test of `refused`, which is true here too: with 50 coins and a price of
  // -1 the missing sum would come out as -51.
  if (price < 0) {
    ShowMessage(canvas, Translate("AvatarNotForSale"), kRefusal);
  } else if (refused) {
    // Reckoned in 64 bits. A price of 300 against 120 coins leaves 180 missing.
    const std::int64_t missing = price - UserSettings::gamerCoins;
    ShowMessage(canvas, PurchaseText("PurchaseText2", displayName, missing), kRefusal);
  } else {
    ShowMessage(canvas, PurchaseText("PurchaseText1", displayName, price), kOffer);
  }
}

void presstoplay::PurchaseAvatar(const std::string& name, int costInCoins,
                                 const std::string& /*displayName*/) {
  WexHelper::ClickAndVibrate();
  // Coins and bought avatars may have changed since the offer was made, so both are tested at the
  // press itself.
  if (!IsForSale(name) || !CanPay(costInCoins)) return;
  // The avatar and its payment go into one save, whose single result decides whether the purchase
  // counts.
  const bool bought = UserSettings::SaveTogether([&] {
    UserSettings::AddAvatarToBoughtAvatarsList(name);
    UserSettings::SaveGamerCoins(UserSettings::gamerCoins - costInCoins);
  });
  if (!bought) {
    // The dialog and its buttons stay as they are, so the player can press again or go back.
    ShowMessage(*avatarBoxes.mainAvatarCanvas, Translate("PurchaseFailed"), kRefusal);
    return;
  }

  currentPurchaseState = PURCHASE_STATUS::BOUGHT;
  // Comes after the save, so that the counter reads the reduced sum.
  UpdateCoins();
  UpdateAvatarImages();
  Switch(false, {purchase.purchaseTheAvatarDialog, purchase.purchaseTheAvatarGoBackButton,
                 purchase.purchaseAvatarBuyButton, avatarBoxes.mainAvatarCanvas});

  PlayPurchaseSound();
  ShowPurchaseAnimation(purchase.purchaseAvatarAnimation,
                        AvatarSprite(GetTexture(name), {0.5f, 0.5f}))
      .SetName(name);
  ShowDimmer();
  SetDimmerOrder(menu::kPurchaseDimmerOrder);
  const Vec2 screen = platform::ScreenSize();
  // Given in pixels and turned into a place in the world: on a 1920 by 1080 screen it is (960,
  // 135).
  purchase.purchaseAvatarContinueButton
      ->SetPosition(platform::Camera::Main()->ScreenToWorld({screen.x / 2, screen.y / 8}))
      .SetActive(true);
}

// The animation's second child must be the frame, and the frame's first child the picture. The
// frame takes the look of the one in the profile, and the picture is returned so that the caller
// can name it.
SceneObject& presstoplay::ShowPurchaseAnimation(Thing animation, SpritePtr picture) {
  SceneObject& frame = animation->Child(1);
  SpriteOf(frame) = SpriteOf(profile.currentPictureFrameSceneObject);
  SpriteOf(frame.Child(0)) = std::move(picture);
  animation->SetPosition(ScreenCentre()).SetActive(true);
  return frame.Child(0);
}

void presstoplay::PlayPurchaseSound() {
  purchase.purchaseAnimationAudioSource =
      SoundManager::Instance->PlaySingleInPool(purchase.purchaseAnimationAudioClip, false);
}

// The exchange forgets the source before anything else, so a second call, or one with no sound
// started, does nothing.
void presstoplay::StopPurchaseSound() {
  // A source that has finished may be playing something else by now.
  const auto source = std::exchange(purchase.purchaseAnimationAudioSource, nullptr);
  if (source && source->clip == purchase.purchaseAnimationAudioClip) source->Stop();
}

}  // namespace wex
