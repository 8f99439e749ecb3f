#pragma once

namespace wex::menu {

/// What lies over what in the sorting layer Dialog, from back to front. The one dimmer and the
/// profile box move between their places.
enum DialogOrder {
  kProfileOnMainScreenOrder = 1,
  kLowDimmerOrder = 3,
  kRestingDimmerOrder = 5,
  kDialogOrder = 10,
  kProfileInSettingsOrder = 12,
  kInnerDialogOrder = 14,
  kOfferDimmerOrder = 22,
  kOfferOrder = 30,
  kOfferTextOrder = 31,
  kCoinRoomOrder = 100,
  kPictureFrameOrder = 150,
  kCoinCounterOrder = 170,
  kPurchaseDimmerOrder = 180,
  kPurchaseOrder = 190,
  kWelcomeOrder = 200,
};

}  // namespace wex::menu
