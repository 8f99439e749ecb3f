/*
 * Keeps the rows of a lobby that lists its players, along with its panels, countdown and status
 * texts. layout.lobbySlots holds the rows, may contain nulls, and is read through Players, which
 * leaves them out. AddLocalPlayer makes a row, stores it in a slot and then updates the number;
 * RemovePlayer undoes this in the order slot, object, buttons, number. OnLobbySceneChanged picks
 * the panel and the back action from the active scene and the top panel's flag.
 */
#include <algorithm>
#include <cmath>

#include "multiplayer/lobby_info_panel.h"
#include "multiplayer/lobby_layout.h"
#include "multiplayer/lobby_manager.h"
#include "platform/clock.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_loader.h"
#include "platform/ui/widgets.h"

namespace wex {

std::vector<Ref<LobbyPlayer>> LobbyManager::Players() const {
  // Works on a copy, so the slots themselves keep their nulls and their places.
  auto players = layout.lobbySlots;
  std::erase(players, nullptr);
  return players;
}

int LobbyManager::LocalPlayerCount() const {
  return static_cast<int>(std::ranges::count_if(Players(), [](const auto& player) {
    return player->isLocal && player->playerControllerId != -1;
  }));
}

void LobbyManager::RefreshPlayers(const std::vector<Ref<LobbyPlayer>>& players, int count) const {
  for (const auto& player : players) {
    // When a row is created, `count` leaves out the newcomer, hence the 1. With minPlayers at 2,
    // the first row gets 0 + 1 and no join button, and the second gets 1 + 1 and switches it on
    // for both.
    Switch(player->joinButton, count + 1 >= layout.minPlayers);
    // A device keeps its last player, and only the server removes another's.
    Switch(player->removeButton, player->isLocal ? LocalPlayerCount() > 1 : IsServer());
  }
}

Ref<SceneObject> LobbyManager::OnLobbyPlayerCreated(const Connection& connection, short id) {
  if (!layout.lobbyPlayer) return nullptr;
  SceneObject& row = platform::Instantiate(layout.lobbyPlayer);
  const auto newcomer = row.Get<LobbyPlayer>();
  newcomer->isLocal = IsLocal(connection);
  newcomer->isServer = IsServer();
  newcomer->playerControllerId = id;
  auto players = Players();
  const int count = static_cast<int>(players.size());
  // Joins only this local list, so that its buttons are set too; the caller has to put the row
  // into a slot.
  players.push_back(newcomer);
  RefreshPlayers(players, count);
  return row;
}

void LobbyManager::OnLobbyPlayerRemoved(const Connection& /*connection*/, short /*id*/) {
  RefreshPlayers(Players(), static_cast<int>(Players().size()));
}

void LobbyManager::OnLobbyPlayersReady() {
  if (std::ranges::all_of(Players(), [](const auto& player) { return player->readyToBegin; })) {
    StartRoutine(ServerCountdownCoroutine());
  }
}

platform::Routine LobbyManager::ServerCountdownCoroutine() {
  for (float left = layout.prematchCountdown; left > 0;) {
    co_await platform::NextFrame{};
    left -= platform::FrameTime();
    // The fraction is cut off: 4.9 seconds left show as 4, and 0.9 as 0, which hides the panel
    // before the time is up. The lower bound matters when a long frame overshoots, as -1.2 would
    // otherwise give -1.
    const int seconds = std::max(0, static_cast<int>(left));
    // The list is read anew each frame, because rows may come and go during the wait.
    for (const auto& player : Players()) player->countdown = seconds;
    Switch(layout.countdownPanel, seconds != 0);
  }
  ServerChangeScene(layout.playScene);
}

bool LobbyManager::OnLobbyPlayerSceneLoaded(Ref<SceneObject> lobbyPlayer,
                                            Ref<SceneObject> gamePlayer) {
  if (lobbyHook) lobbyHook->OnLobbyPlayerSceneLoaded(lobbyPlayer, gamePlayer);
  return true;
}

void LobbyManager::OnPlayersNumberModified(int count) {
  // `count` is a change, not a total: 1 for a newcomer and -1 for one who leaves.
  layout.playerNumber += count;
  Switch(layout.addPlayerButton,
         LocalPlayerCount() < layout.maxPlayersPerConnection && layout.playerNumber < maxPlayers);
}

void LobbyManager::OnLobbySceneChanged(const Connection& /*connection*/) {
  const bool inLobby = platform::ActiveSceneName() == lobbyScene;
  if (!inLobby) {
    ChangeTo(nullptr);
    platform::Destroy(platform::Find("MainMenuUI(Clone)"));
  } else if (layout.topPanel && layout.topPanel->isInGame) {
    const auto players = Players();
    const bool server = !players.empty() && players.front()->isServer;
    backDelegate = std::bind_front(
        server == _isMatchmaking ? &LobbyManager::StopHostClbk : &LobbyManager::StopClientClbk,
        this);
  } else {
    ChangeTo(layout.mainMenuPanel);
  }
  if (!layout.topPanel) return;
  // Set last, because the branch above reads the old value to tell a return from a game from a
  // lobby that was already showing.
  layout.topPanel->isInGame = !inLobby;
  layout.topPanel->Object().SetActive(inLobby);
}

void LobbyManager::ChangeTo(Ref<SceneObject> panel) {
  // The old panel goes off before the new one comes on, so choosing the current panel again leaves
  // it visible. Null leaves no panel current.
  Switch(layout.currentPanel, false);
  Switch(panel, true);
  layout.currentPanel = panel;
  Switch(layout.backButton, panel != layout.mainMenuPanel);
  if (panel != layout.mainMenuPanel) return;
  SetServerInfo("Offline", "None");
  _isMatchmaking = false;
}

void LobbyManager::SimpleBackClbk() { ChangeTo(layout.mainMenuPanel); }

void LobbyManager::SetServerInfo(const std::string& status, const std::string& host) {
  // Both strings are kept even when the layout has no text to show them in.
  StatusInfoStr = status;
  HostInfoStr = host;
  if (layout.statusInfo) layout.statusInfo->text = status;
  if (layout.hostInfo) layout.hostInfo->text = host;
}

void LobbyManager::AddLocalPlayer() {
  if (LocalPlayerCount() >= layout.maxPlayersPerConnection || std::ssize(Players()) >= maxPlayers) {
    return;
  }
  // The id is the number of local players so far, so the first gets 0.
  const auto row = OnLobbyPlayerCreated({.hostId = -1}, static_cast<short>(LocalPlayerCount()));
  if (!row) return;
  layout.lobbySlots.push_back(row->Get<LobbyPlayer>());
  // Has to follow the push, because the add button depends on the local players counted in the
  // slots.
  OnPlayersNumberModified(1);
}

void LobbyManager::RemovePlayer(Ref<LobbyPlayer> player) {
  // A player who is in no slot is ignored, so removing the same one twice does not lower the
  // number twice.
  if (!player || std::erase(layout.lobbySlots, player) == 0) return;
  platform::Destroy(player->Object());
  OnLobbyPlayerRemoved({}, player->playerControllerId);
  OnPlayersNumberModified(-1);
}

void LobbyManager::KickPlayer(const Connection& connection) { SendTo(connection, MsgKicked, {}); }

void LobbyManager::KickedMessageHandler(const Message& message) {
  Disconnect(message.connection);
  // The empty callback leaves the button with nothing to do but close the panel.
  if (infoPanel) infoPanel->Display("Kicked by Server", "Close", {});
}

}  // namespace wex
