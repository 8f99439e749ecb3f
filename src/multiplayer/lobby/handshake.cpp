#include "multiplayer/lobby_manager.h"
#include "multiplayer/network_handler.h"
#include "platform/graphics/camera.h"
#include "platform/log.h"
#include "platform/strings.h"
#include "services/dont_destroy.h"
#include "services/wex_helper.h"
#include "session/initialise_game.h"

namespace wex {
namespace {

using GameState = GameLogic::GameState;
using platform::BoolText;
using platform::LinkError;

void ActivateGameEngine() {
  const auto camera = platform::Camera::Main();
  if (const auto builder = camera ? camera->Object().Get<InitialiseGame>() : nullptr) {
    builder->ActivateGameEngine(true);
  }
}

std::string OwnLevel() {
  return platform::LinkMessage::Integer(DontDestroy::Instance->CurrentGameLevel);
}

}  // namespace

void LobbyManager::OnServerLinked(const Connection& connection) {
  if (IsLocal(connection)) return;
  // The seat of a guest who has left is not free, and on the LAN, where each device has its own
  // address, one who sat in it saying nothing gets it no more.
  const bool silentBefore =
      !_isMatchmaking && std::ranges::find(silentGuests, connection.address) != silentGuests.end();
  if (gameBegun || silentBefore) return Disconnect(connection);
  ActivateGameEngine();
  RegisterHandlers();
  showGUI = false;
  HidePopupDialog();
  AwaitReady(connection);
}

void LobbyManager::OnClientLinked(const Connection& connection) {
  // A host can let somebody else into its match, who is not a new opponent.
  if (IsLocal(connection) || gameBegun) return;
  HideMessage();
  RegisterClientHandler(MsgKicked, std::bind_front(&LobbyManager::KickedMessageHandler, this));
  if (!IsServer()) {
    ActivateGameEngine();
    backDelegate = [this] { StopClientClbk(); };
    SetServerInfo("Client", networkAddress);
    RegisterHandlers();
  }
  SendReadyToBeginMessage(0);
  AwaitReady(connection);
}

/// The lobby is out of sight by now, so a peer that says nothing must not be waited for. A host
/// lets that guest go and goes on offering its game.
void LobbyManager::AwaitReady(const Connection& connection) {
  StopTask(readyDeadline);
  readyDeadline = CallLater(kPatience, [this, connection] {
    if (!IsServer()) return GiveUp("NoAnswer", "MatchGoneAdvice");
    constexpr std::size_t kMostRemembered = 16;
    if (silentGuests.size() == kMostRemembered) silentGuests.erase(silentGuests.begin());
    if (!_isMatchmaking) silentGuests.push_back(connection.address);
    Disconnect(connection);
  });
}

/// Undoes what a link did to the screen: a match that waits for its guest says so again.
void LobbyManager::ShowLobbyAgain() {
  showGUI = true;
  showReminder = currentLobbyNetworkState == LobbyManagerNetworkState::MATCH_MAKER_HOSTING;
  Switch(objects.multiplayerPopupCanvas, true);
  Switch(objects.networkLobbyControllerCanvas, true);
}

void LobbyManager::SendReadyToBeginMessage(int /*unused*/) {
  showGUI = false;
  HidePopupDialog();
  SendToServer(IsServer() ? BEGIN_CLIENT_WEX : BEGIN_WEX, OwnLevel());
}

void LobbyManager::OnServerReadyToBeginMessage(const Message& message) {
  const auto level = message.ReadInteger();
  if (!level || gameBegun) return;
  // A level index that comes from the other device counts only when this game has that level.
  if (!DontDestroy::Instance->HasLevel(*level)) return Refuse(message, "a level the game lacks");
  platform::Log("Received OnServerReadToBeginMessage " + std::to_string(*level));
  platform::Log("Received OnServerReadToBeginMessage, message.conn: " + message.connection.address);
  platform::Log("LobbyManager::OnServerReadyToBeginMessage, IsServer: " + BoolText(IsServer()));
  // Before the start, so that the guest has the level ahead of the first status.
  if (IsServer()) SendTo(message.connection, BEGIN_CLIENT_WEX, OwnLevel());
  BeginGame();
}

void LobbyManager::OnClientReadyToBeginMessage(const Message& message) {
  const auto level = message.ReadInteger();
  if (!level || gameBegun) return;
  if (!DontDestroy::Instance->HasLevel(*level)) return Refuse(message, "a level the game lacks");
  ActivateGameEngine();
  // A guest has no say in the level, whichever message it sends.
  const bool adopt = !IsServer() && *level != DontDestroy::Instance->CurrentGameLevel;
  if (adopt && NetworkHandler::Instance) NetworkHandler::Instance->SetGameLevel(*level);
  BeginGame();
}

void LobbyManager::BeginGame() {
  gameBegun = true;
  StopTask(readyDeadline);
  StopBroadcasting();
  if (!_isMatchmaking) StopMatchMaker();
  NetworkHandler::TellSession(GameState::COUNTING);
}

void LobbyManager::OnStatusUpdate(const Message& message) {
  const GameInfoPtr record = StatusMessage::Read(message).gameInfo;
  if (record && Session()) Session()->TakeOpponentsStatus(record);
}

void LobbyManager::OnServerUnlinked(const Connection& connection) {
  DropOut("OnServerUnlinked", connection);
}

void LobbyManager::OnClientUnlinked(const Connection& connection) {
  DropOut("OnClientUnlinked", connection);
}

void LobbyManager::OnLobbyClientLeft(const Connection& connection) {
  DropOut("OnLobbyClientLeft", connection);
}

void LobbyManager::DropOut(const std::string& operation, const Connection& connection) {
  constexpr float kBackWait = 5;
  if (IsLocal(connection)) return;
  const std::string prefix = "LobbyManager::" + operation + ", conn.";
  WexHelper::AddDebug(prefix + "address: " + connection.address);
  WexHelper::AddDebug(prefix + "connectionId: " + std::to_string(connection.connectionId));
  WexHelper::AddDebug(prefix + "isConnected: " + BoolText(connection.isConnected));
  WexHelper::AddDebug(prefix + "isReady: " + BoolText(connection.isReady));
  if (gameBegun) {
    // A guest's link to its host went, or the server that relays a match: that link is its own.
    if (operation == "OnClientUnlinked" || (_isMatchmaking && !MatchMakerConnected())) {
      NetworkHandler::TellSessionLinkLost();
    } else {
      NetworkHandler::TellSession(GameState::PLAYER_DROPPED_OUT);
    }
    StartRoutine(BackDelegateCoroutine(kBackWait));
  } else if (IsServer()) {
    // Whoever that was had begun no game, and the seat is free for the next guest, who finds the
    // lobby as it was before.
    StopTask(std::exchange(readyDeadline, 0));
    ShowLobbyAgain();
  } else if (!IsIdle()) {
    GiveUp("NoAnswer", "MatchGoneAdvice");
  }
}

void LobbyManager::OnClientFailed(const Connection& /*connection*/, int errorCode) {
  // A game that has begun ends as a drop-out, and its results say so.
  if (!gameBegun) {
    const auto error = static_cast<LinkError>(errorCode);
    ReturnToIdle();
    Complain(
        error == LinkError::Refused ? "MatchGone" : "NoAnswer",
        "Cient error : " + (error == LinkError::Timeout ? "timeout" : std::to_string(errorCode)));
  }
  NetworkHandler::TellSession(GameState::CONNECTION_ERROR);
}

}  // namespace wex
