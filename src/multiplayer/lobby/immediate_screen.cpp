/*
 * Draws the two-player lobby in immediate mode and acts on its buttons in the same pass. GuiPass
 * paints from back to front: backdrop, title, Internet row, LAN row, go-back button and last the
 * coming-soon panel. Pressed both draws a button and reports a press, so a condition tested before
 * it also decides whether the button is seen. The lobby state and the network state choose between
 * live, grey and absent buttons.
 */
#include "multiplayer/lobby_manager.h"
#include "services/dont_destroy.h"
#include "services/wex_helper.h"

namespace wex {
namespace {

using enum LobbyManager::LobbyManagerNetworkState;
using enum LobbyManager::LobbyManagerState;
using namespace lobby_screen;

constexpr float kBackdropMargin = 100;

}  // namespace

void LobbyManager::GuiPass() {
  if (!showGUI) return;
  if (currentLobbyState == DEFAULT && !IsInMatchFlow()) {
    Draw(Screen(kBackdropMargin), pictures.blackTexture);
  }
  if (!objects.debugPanel || !objects.debugPanel->Active()) {
    Draw(Centred(pictures.multiplayerTexture), pictures.multiplayerTexture);
  }
  if (pictures.quickPlayTexture) DrawInternetRow();
  if (currentLobbyNetworkState == MATCH_MAKER_CLIENT) {
    DrawInformationScreen(Translate("Connecting"), DotsToRemove());
  }
  // During a match flow the LAN row and the coming-soon panel are left out, and the go-back button
  // shows only in its grey form.
  if (IsInMatchFlow()) {
    if (currentLobbyState == GO_BACK) DrawGoBack();
    return;
  }
  if (pictures.hostTexture) DrawLanRow();
  DrawGoBack();
  if (comingSoon && ComingSoon(pictures, Screen(kBackdropMargin))) {
    WexHelper::ClickAndVibrate();
    comingSoon = false;
  }
}

void LobbyManager::DrawInternetRow() {
  const Rect row = InternetRow(pictures.quickPlayTexture);
  DrawRowLabel(row, "Internet");

  if (ld &&
      (currentLobbyNetworkState == UNKNOWN || currentLobbyNetworkState == MATCH_MAKER_CLIENT)) {
    // The slot starts one quick-play width and a gap to the right of the row, then takes the size
    // of the create picture if there is one.
    Rect slot = RightOf(row, pictures.quickPlayTexture);
    if (pictures.createTexture) {
      slot.width = Centred(pictures.createTexture).width;
      slot.height = Centred(pictures.createTexture).height;
    }
    if (!internetMatchesAvailable || currentLobbyState == GO_BACK) {
      Draw(slot, pictures.quickPlayGrayTexture);
    } else if (Pressed(slot, pictures.quickPlayTexture)) {
      FindInternetMatch();
    }
  }

  if (!pictures.createTexture || currentLobbyNetworkState == LAN_HOSTING) return;
  if (currentLobbyState == GO_BACK) {
    Draw(row, pictures.createGreyTexture);
  } else if (currentLobbyNetworkState == MATCH_MAKER_HOSTING) {
    Switch(objects.popupDialog, true);
    DrawInformationScreen(Translate("WaitingForPlayer"), DotsToRemove());
  } else if (IsIdle() && Pressed(row, pictures.createTexture)) {
    CreateInternetMatch();
  }
}

void LobbyManager::DrawLanRow() {
  const Rect row = LanRow(pictures.hostTexture);
  DrawRowLabel(row, "LAN");
  if (currentLobbyState == GO_BACK) return Draw(row, pictures.hostGreyTexture);

  // Read before the button, because a press may change the state.
  const bool hosting = currentLobbyNetworkState == LAN_HOSTING;
  if (Pressed(row, hosting ? pictures.unhostTexture : pictures.hostTexture)) HostButtonClicked();
  if (CanJoinOnLan() && Pressed(RightOf(row, pictures.hostTexture), pictures.joinTexture)) {
    JoinButtonClicked();
  }
}

void LobbyManager::DrawGoBack() {
  if (!pictures.goBackTexture) return;
  const Rect place = GoBackPlace(pictures);
  if (currentLobbyState == GO_BACK) {
    Draw(place, pictures.goBackGreyTexture);
  } else if (Pressed(place, pictures.goBackTexture) && !comingSoon) {
    LeaveForMenu();
  }
}

}  // namespace wex
