/*
 * Runs a LAN lobby from keys and on-screen presses, then takes two linked devices into a
 * countdown. FrameStep and GuiPass both do nothing while showGUI is false, and the link callbacks
 * set that flag. A remote link leads to registered handlers and a ready message, whose arrival
 * puts the session into COUNTING. From then on OnStatusUpdate turns the opponent's reports into
 * this player's result.
 */
#include "multiplayer/legacy_lan_manager.h"

#include "multiplayer/network_handler.h"
#include "platform/input/input.h"
#include "platform/log.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_loader.h"
#include "platform/strings.h"
#include "services/wex_helper.h"

namespace wex {
namespace {

using namespace lobby_screen;
using GameState = GameLogic::GameState;
using platform::Key;
using platform::KeyWentDown;

void Note(const std::string& line) { platform::Log("LegacyLanManager::" + line); }

// Sends the session back to waiting only when a link with a valid host id (0 or above) ended in an
// error. A link that closed with Ok leaves the session's state as it was.
void WaitAgainAfterError(const platform::Connection& connection) {
  if (connection.hostId >= 0 && connection.lastError != platform::LinkError::Ok) {
    NetworkHandler::TellSession(GameState::WAITING_FOR_OTHER_PLAYER);
  }
}

// The click feedback comes only with a real press, so callers can poll this on each pass.
bool Clicked(Rect area, const TexturePtr& picture) {
  if (!Pressed(area, picture)) return false;
  WexHelper::ClickAndVibrate();
  return true;
}

}  // namespace

bool LegacyLanManager::CanStart() const {
  return !ClientConnected() && !ServerActive() && !HasMatchMaker();
}

void LegacyLanManager::FrameStep() {
  if (!showGUI) return;
  if (CanStart()) {
    if (KeyWentDown(Key::S)) StartServer();
    if (KeyWentDown(Key::H)) StartHost();
    if (KeyWentDown(Key::C)) StartClient();
  }
  // Both tests together mean a host: a server with no client of its own, or a guest, does not
  // react to X.
  if (ServerActive() && ClientConnected() && KeyWentDown(Key::X)) StopHost();
}

void LegacyLanManager::GuiPass() {
  if (!showGUI) return;
  Draw(Centred(pictures.multiplayerTexture), pictures.multiplayerTexture);
  // A picture that is not set takes its whole row off the screen, here and for the LAN row below.
  if (pictures.quickPlayTexture) {
    const Rect row = InternetRow(pictures.quickPlayTexture);
    DrawRowLabel(row, "Internet");
    if (Clicked(row, pictures.quickPlayTexture)) platform::Destroy(Object());
  }
  if (pictures.hostTexture) DrawLanRow();
  // The press is tested even while the notice is up, but it has no effect until the notice is
  // closed.
  if (Pressed(GoBackPlace(pictures), pictures.goBackTexture) && !comingSoon) {
    WexHelper::ClickAndVibrate();
    // The link is closed before the menu scene is asked for.
    StopHost();
    platform::LoadScene("Levels/MainMenu");
  }
  if (comingSoon && ComingSoon(pictures, Screen(0))) {
    WexHelper::ClickAndVibrate();
    comingSoon = false;
  }
}

// Two places side by side change their meaning with the link: host and join while nothing runs,
// unhost and leave afterwards. The early return keeps a press that starts something from being
// tested against the stop buttons in the same pass.
void LegacyLanManager::DrawLanRow() {
  const Rect first = LanRow(pictures.hostTexture);
  const Rect second = RightOf(first, pictures.hostTexture);
  DrawRowLabel(first, "LAN");
  if (CanStart() && !ClientActive() && !comingSoon) {
    if (Clicked(first, pictures.hostTexture)) StartHost();
    if (Clicked(second, pictures.joinTexture)) StartClient();
    return;
  }
  const bool canUnhost = ServerActive() || (ClientConnected() && !comingSoon);
  // A host is a client too, so the server test keeps the leave button for guests.
  const bool canLeave = ClientActive() && !ServerActive() && !comingSoon;
  if (canUnhost && Clicked(first, pictures.unhostTexture)) StopHost();
  if (canLeave && Clicked(second, pictures.leaveTexture)) StopHost();
}

void LegacyLanManager::StopNetworkConnection() {
  if (ServerActive() || ClientConnected()) StopHost();
}

void LegacyLanManager::OnServerLinked(const Connection& connection) {
  Note("OnServerLinked, " + connection.address);
  // A host's own client links as well. Leaving here keeps the screen up until another device
  // joins.
  if (IsLocal(connection)) return;
  RegisterHandlers();
  showGUI = false;
}

void LegacyLanManager::OnClientLinked(const Connection& connection) {
  Note("OnClientLinked, " + connection.address);
  if (IsLocal(connection)) return;
  // On a host OnServerLinked has the task of registering, so only a guest does it here.
  if (!IsServer()) RegisterHandlers();
  SendReadyToBeginMessage(BeginWeXMessage);
}

// The number counts only for a guest, which sends it as its payload. A server ignores it and sends
// the client message with that message's own id as the value.
void LegacyLanManager::SendReadyToBeginMessage(int number) {
  showGUI = false;
  if (IsServer()) {
    Note("SendReadyToBeginMessage, as the server");
    SendToServer(BeginClientWeXMessage, Message::Integer(BeginClientWeXMessage));
  } else {
    SendToServer(BeginWeXMessage, Message::Integer(number));
  }
}

void LegacyLanManager::OnServerReadyToBeginMessage(const Message& message) {
  NetworkHandler::TellSession(GameState::COUNTING);
  if (IsServer()) {
    // The reply goes to the sender alone, so that the guest starts its countdown too.
    SendTo(message.connection, BeginClientWeXMessage, Message::Integer(BeginClientWeXMessage));
  }
}

void LegacyLanManager::OnClientReadyToBeginMessage(const Message& /*message*/) {
  NetworkHandler::TellSession(GameState::COUNTING);
}

void LegacyLanManager::OnStatusUpdate(const Message& message) {
  const GameInfoPtr record = StatusMessage::Read(message).gameInfo;
  const Ref<GameLogic> session = Session();
  // A message without a readable record, or one that comes when there is no session, is dropped
  // before anything changes.
  if (!record || !session) return;
  session->OpponentZombiesLeft = record->ZombiesLeft;
  const auto state = static_cast<GameState>(record->State);
  if (state == GameState::WON) session->SetOppositionDetails(record);
  // The opponent's loss is this player's win. An opponent's WON only stores the details above and
  // leaves this session's state alone.
  if (GameLogic::IsLost(state)) session->SetGameState(GameState::WON, record);
}

void LegacyLanManager::OnServerUnlinked(const Connection& connection) {
  Note("OnServerUnlinked, " + connection.address);
  StopHost();
  WaitAgainAfterError(connection);
  showGUI = false;
}

// Unlike the server's side, this brings the screen back, so that the guest can start again from
// it.
void LegacyLanManager::OnClientUnlinked(const Connection& connection) {
  Note("OnClientUnlinked, " + connection.address);
  StopClient();
  WaitAgainAfterError(connection);
  showGUI = true;
}

void LegacyLanManager::OnClientFailed(const Connection& /*connection*/, int errorCode) {
  Note("OnClientFailed, " + std::to_string(errorCode));
}

void LegacyLanManager::ServerReceiveMessage(const Message& message) {
  Note("ServerReceiveMessage, type: " + std::to_string(message.id) +
       ", server: " + platform::BoolText(IsServer()));
}

}  // namespace wex
