/*
 * Builds the coin counter and the room in which coins are earned by watching an advert. Both are
 * screen canvases, but the counter has its own, so it can be seen while the room is switched off.
 * The room is shared by two states of the controller, and its go back button decides between them.
 */
#include "frontend/presstoplay.h"
#include "platform/audio/audio.h"
#include "scenes/kit/kit.h"
#include "scenes/menu/menu_scene.h"
#include "scenes/menu/scenery.h"

namespace wex::menu {

void BuildCoins(presstoplay& controller) {
  CoinRoom& coins = controller.coins;
  coins.coinsAudioClip = platform::LoadAudioClip("Sounds/FX/coins_counting_loop");

  // The counter is placed in mid-glide, so it has to travel with the camera.
  SceneObject& corner = kit::ScreenCanvas("CoinCounterCanvas", "Dialog", kCoinCounterOrder);
  // The label inside is a child of the counter's picture, so the one handle stored below moves or
  // hides both.
  SceneObject& counter =
      kit::AddImage(corner, "CoinCounter", "Sprites/Menu/CoinCounter", {790, -474});
  kit::AddLabel(counter, "Text", "", {36, 1}, {180, 52}, kit::Title(40, kit::kGold).Plain());
  coins.coinCounterSceneObject = counter;

  SceneObject& room = kit::ScreenCanvas("CoinShop", "Dialog", kCoinRoomOrder).SetActive(false);
  // Over the junk shop there is no other dimmer.
  kit::AddDimmer(room).Get<platform::Image>()->color.a = 0.4f;
  SceneObject& panel = kit::AddPanel(room, "CoinPanel", {}, {1240, 700}, "CoinsTitle");
  coins.coinShop = room;
  coins.coinsTitleText = kit::TitleOf(panel);

  // Centred on the same point as the piggy bank. They take up the left column, -550 to -110, and
  // the text the right one, from -70 to 540.
  SceneObject& rays = kit::AddImage(panel, "Rays", "Sprites/Menu/Sunburst", {-330, 50}, {440, 440});
  rays.Get<platform::Image>()->color = kit::kGold.WithAlpha(0.3f);
  Spin(rays, 40);
  Pulse(kit::AddImage(panel, "PiggyBank", "Sprites/Menu/PiggyBank", {-330, 50}), 0.025f, 2.4f);
  coins.whatYouGetForWatchingAnAdText = kit::AddLabel(panel, "CoinShopText", "YouCanAlsoEarn",
                                                      {235, 55}, {610, 400}, kit::Body(38).Left());

  coins.coinShopGoBackButton =
      kit::AddButton(panel, "CoinShopGoBackButton", "GoBack", {-330, -230}, kit::kButtonSize,
                     kit::Paint::Wood, [&] {
                       // The state is read at the click and not when the button is built, because
                       // the same room can be opened either way and each way has its own method
                       // for closing it.
                       if (controller.currentState == presstoplay::STATE::ATM) {
                         controller.ShowATM(false);
                       } else {
                         controller.CloseCoinShop();
                       }
                     });
  coins.watchAdButton = kit::AddButton(panel, "WatchAdButton", "WatchAd", {235, -230}, {520, 104},
                                       kit::Paint::Orange, [&] { controller.ShowAdvert(0); });
}

}  // namespace wex::menu
