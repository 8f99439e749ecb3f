/*
 * Starts, ends and resets the lobby's links, in answer to network callbacks and to the player's
 * wish to go back. backDelegate holds the way to end the present link, and GoBackButton,
 * CloseEverythingDown and BackDelegateCoroutine all call it. A matchmaker host ends in two steps:
 * StopHostClbk asks for the match to be destroyed, and OnMatchDestroyed then stops the host.
 * Failures go through GiveUp, which resets everything with ReturnToIdle before it tells the
 * player.
 */
#include "multiplayer/lan_discovery.h"
#include "multiplayer/lobby_layout.h"
#include "multiplayer/lobby_manager.h"
#include "platform/log.h"
#include "platform/scene/scene.h"
#include "services/dont_destroy.h"

namespace wex {

using enum LobbyManager::LobbyManagerNetworkState;
using enum LobbyManager::LobbyManagerState;

void LobbyManager::OnHostStarted() {
  backDelegate = [this] { StopHostClbk(); };
  SetServerInfo("Hosting", networkAddress);
}

void LobbyManager::OnClientStopped() {
  platform::Log("LobbyManager::OnClientStopped");
  // OnLobbySceneChanged compares this name with the active scene, and OnServerStarted or
  // OnClientStarted sets it again.
  lobbyScene.clear();
}

void LobbyManager::OnServerPlayerAdded(const Connection& /*connection*/, short playerControllerId) {
  platform::Log("OnServerPlayerAdded, playerControllerId: " + std::to_string(playerControllerId));
  lobbyScene.clear();
}

void LobbyManager::OnMatchCreated(bool success, const std::string& info, const MatchInfo& match) {
  if (!success) return GiveUp("NoServer", "ServerAdvice");
  MatchLink::OnMatchCreated(success, info, match);
  // StopHostClbk needs this id to destroy the match.
  _currentMatchID = match.networkId;
  if (objects.popupDialog) HideMessage();  // the reminder takes over
}

void LobbyManager::OnMatchJoined(bool success, const std::string& info, const MatchInfo& match) {
  if (!success) return GiveUp("MatchGone", "MatchGoneAdvice");
  MatchLink::OnMatchJoined(success, info, match);
}

void LobbyManager::OnMatchDestroyed(bool /*success*/, const std::string& /*info*/) {
  // Goes on only if StopHostClbk asked for this, and clears the flag so that a second callback
  // does nothing.
  if (!std::exchange(_disconnectServer, false)) return;
  _isMatchmaking = false;
  StopMatchMaker();
  StopHost();
  startCheckingForGames();
}

void LobbyManager::GoBackButton() {
  // The delegate is emptied before it runs, so a second press does not repeat it and one that is
  // set during the call is kept.
  if (const BackButtonDelegate back = std::exchange(backDelegate, {})) back();
  if (layout.topPanel) layout.topPanel->isInGame = false;
}

void LobbyManager::CloseEverythingDown() {
  // The broadcast is stopped first, because StopHostClbk sets the state to UNKNOWN and this test
  // would then fail.
  if (currentLobbyNetworkState == LAN_HOSTING) StopBroadcasting();
  if (currentLobbyNetworkState != UNKNOWN && backDelegate) backDelegate();
}

platform::Routine LobbyManager::BackDelegateCoroutine(float wait) {
  co_await platform::Seconds{wait};
  // Tested after the wait, since the delegate may have been cleared in the meantime.
  if (backDelegate) backDelegate();
}

void LobbyManager::StopHostClbk() {
  currentLobbyNetworkState = UNKNOWN;
  if (_isMatchmaking && HasMatchMaker()) {
    DestroyMatch(_currentMatchID);
    // The host keeps running until OnMatchDestroyed sees this flag.
    _disconnectServer = true;
    ShowInternetButtons(true);
  } else {
    StopHost();
    ShowLanCreateButton(true);
  }
}

void LobbyManager::StopClientClbk() {
  platform::Log("LobbyManager::StopClientClbk\n");
  StopClient();
  currentLobbyNetworkState = UNKNOWN;
  // A LAN client is finished here; one from the matchmaker also closes that and looks for games
  // again.
  if (!std::exchange(_isMatchmaking, false)) return;
  StopMatchMaker();
  startCheckingForGames();
}

void LobbyManager::StopServerClbk() { StopServer(); }

void LobbyManager::StopBroadcasting() {
  if (ld && ld->Server()) ld->Stop();
}

void LobbyManager::ForgetSilentHost() {
  // One that cancelled or went away could only be joined to a timeout.
  if (networkAddress != kNoHost && !IsInMatchFlow() && ld && ld->HostFellSilent()) {
    networkAddress = kNoHost;
  }
}

void LobbyManager::ReturnToIdle() {
  // Comes first, so that it cannot cancel anything that startCheckingForGames sets going below.
  StopAllTasks();
  StopHost();
  StopMatchMaker();
  currentLobbyNetworkState = UNKNOWN;
  backDelegate = {};
  _isMatchmaking = _disconnectServer = false;
  // Whoever is still there will be heard of again within a second.
  networkAddress = kNoHost;
  internetMatchesAvailable = false;
  if (ld) ld->SetServer(false);
  startCheckingForGames();

  showGUI = true;
  showReminder = false;
  HideMessage();
  Switch(objects.popupDialog, false);
  Switch(objects.multiplayerPopupCanvas, true);
  Switch(objects.networkLobbyControllerCanvas, true);
  ShowOrHideDialogButtons(true);
  ShowQuickPlayButton(false);
  ShowLanCreateButton(true);
  SetServerInfo("Offline", "None");
}

void LobbyManager::GiveUp(const char* headingKey, const char* adviceKey) {
  if (currentLobbyState == GO_BACK) return;
  // The reset hides any message, so the complaint has to come after it.
  ReturnToIdle();
  Complain(headingKey, Translate(adviceKey));
}

void LobbyManager::EndWithGame() {
  // One that is on its way to the menu goes in its own time.
  if (currentLobbyState == GO_BACK) return;
  StopHost();
  StopMatchMaker();
  platform::Destroy(Object().SetActive(false));
}

}  // namespace wex
