/*
 * Drives the multiplayer start dialog. The click handlers ask the room client to host, join or
 * leave, and change the buttons at once. `ShowRoomState`, called from `HUD::FrameStep` while there
 * is a client, then sets most of the dialog again from the client's actual state, so that the
 * state has the last word over what a click has shown.
 */
#include "multiplayer/room_match_client.h"
#include "platform/scene/scene.h"
#include "services/user_settings.h"
#include "services/wex_helper.h"
#include "session/game_logic.h"
#include "session/hud.h"

namespace wex {
namespace {

void Switch(Ref<SceneObject> object, bool on) {
  if (object) object->SetActive(on);
}

}  // namespace

void HUD::ShowRoomState() {
  // `gameLogic` is used without a check, so the caller must have made sure of it, as `FrameStep`
  // does.
  const RoomClientState state = gameLogic->GetMPStatus();
  const bool inRoom = state == RoomClientState::JOINED || state == RoomClientState::JOINING;
  // Also when the room was not given up but lost, or a join was refused.
  Switch(start.mpCancelButton, inRoom);
  Switch(start.mpWaitingForPlayerText, inRoom);
  Switch(start.mpHintText, !inRoom);
  Switch(start.mpLanButton, !inRoom);
  if (state == RoomClientState::JOINED) {
    // This leaves the grey host button alone, so it is switched off separately below.
    EnableDisableHostButtons(false);
    Switch(start.mpHostGreyButton, false);
    Switch(start.mpQuickMatchButton, false);
    Switch(start.mpQuickMatchGreyButton, false);
  } else {
    // While JOINING the host button is grey, since only CONNECTED_TO_MASTER allows hosting.
    EnableDisableOnlyHostButtons(state == RoomClientState::CONNECTED_TO_MASTER);
  }
  // Inside a room the label stays as it is, which lets "JoiningGame" from a quick match stand;
  // outside it goes back to the usual wording for the next time.
  if (inRoom) return;
  WexHelper::SetCustomText(start.mpWaitingForPlayerText, "WaitingForPlayer");
  const RoomMatchClient* client = gameLogic->LocalMPPlayer();
  WexHelper::SetCustomText(start.mpHintText, state == RoomClientState::CONNECTED_TO_MASTER
                                                 ? "HostOrJoin"
                                             : client && client->ServerFull() ? "ServerFull"
                                                                              : "LookingForServer");
}

void HUD::EnableDisableOnlyHostButtons(bool enable) {
  Switch(start.mpHostButton, enable);
  Switch(start.mpHostGreyButton, !enable);
}

void HUD::EnableDisableHostButtons(bool enable) {
  Switch(start.mpHostButton, enable);
  Switch(start.mpCancelButton, !enable);
  Switch(start.mpWaitingForPlayerText, !enable);
  Switch(start.mpTestingTimesDialogText, false);
}

void HUD::EnableDisableQuickMatchButtons(bool enable) {
  Switch(start.mpQuickMatchButton, enable);
  Switch(start.mpQuickMatchGreyButton, !enable);
}

void HUD::HostMultiplayerGame(bool create) {
  constexpr float kReconnectWait = 0.5f;
  /// Long enough for the room just closed to drop out of the service's count.
  constexpr float kQuickMatchWait = 4;
  RoomMatchClient* client = gameLogic ? gameLogic->LocalMPPlayer() : nullptr;
  if (!client) return;
  if (create) {
    // The buttons change only if the client accepted the request, so after a refusal the player
    // can press again.
    if (client->HostARoom()) EnableDisableHostButtons(false);
    return;
  }
  client->CloseRoom();
  EnableDisableHostButtons(true);
  StartRoutine(client->ConnectAgain(kReconnectWait));
  StartRoutine(gameLogic->SetQuickMatch(kQuickMatchWait));
}

void HUD::QuickMatchMultiplayerGame() {
  RoomMatchClient* client = gameLogic ? gameLogic->LocalMPPlayer() : nullptr;
  if (!client || !client->JoinARandomRoom()) return;
  EnableDisableQuickMatchButtons(false);
  WexHelper::SetCustomText(start.mpWaitingForPlayerText, "JoiningGame");
}

void HUD::LanMultiplayerGame() {
  // The lobby is checked before the client is dropped, so without one the room client stays in
  // use.
  if (!gameLogic || !start.lobby) return;
  gameLogic->DropRoomClient();
  platform::Instantiate(start.lobby);
}

void HUD::HowToPlayMPOk() {
  if (!UserSettings::gamerHowToPlayMPVisited) {
    // The flag takes the result of the save. If that is false, `OnCreated` leaves the dialog up at
    // the next multiplayer start, though it closes now either way.
    UserSettings::gamerHowToPlayMPVisited =
        UserSettings::SaveGamerBoolValue(true, UserSettings::gamerHowToPlayMPVisitedConst);
  }
  Switch(start.mpStartDialogCanvas, false);
}

}  // namespace wex
