/*
 * Keeps a match in touch with the other device. The room client reports through callbacks into
 * GameLogic, PumpRoomClient drives it, and status and zombie messages go out through the
 * NetworkHandler, the room client or both, whichever is present. Status messages all pass through
 * SendStatusAs, which repeats the stored final record once the game is over. LeaveRoom closes both
 * links, and EndNetworking puts that off while the opponent's last record is still due.
 */
#include "multiplayer/network_handler.h"
#include "multiplayer/room_match_client.h"
#include "services/dont_destroy.h"
#include "session/game_logic.h"
#include "session/hud.h"
#include "settings.h"

namespace wex {

void GameLogic::CreateRoomClient() {
  localMPPlayer = std::make_unique<RoomMatchClient>(settings::kRoomAppId, settings::kVersion);
  RoomMatchClient& client = *localMPPlayer;
  client.GameLogicScript = this;
  // The callbacks hold a plain pointer to this object, so the client must not outlive it;
  // localMPPlayer owns the client for that reason.
  client.OnEventJoin = std::bind_front(&GameLogic::OnJoinedPlayer, this);
  client.OnEventLeave = std::bind_front(&GameLogic::OnLeavedPlayer, this);
  client.OnEventBackground = std::bind_front(&GameLogic::OnBackground, this);
  client.OnEventGameState = std::bind_front(&GameLogic::OnOtherPlayersGameStateChanged, this);
  client.OnEventGameInfo = std::bind_front(&GameLogic::OnOtherPlayersGameInfoChanged, this);
  client.OnEventNewZombies = std::bind_front(&GameLogic::OnAddNewZombies, this);
  client.OnConnected = std::bind_front(&GameLogic::OnServerConnected, this);
}

void GameLogic::PumpRoomClient() {
  if (!localMPPlayer) return;
  localMPPlayer->Service();
  localMPPlayer->Update();
  // The client is serviced in all states, but connecting again and hosting make sense only while
  // the game waits for an opponent.
  if (currentGameState != GameState::WAITING_FOR_OTHER_PLAYER || ending.leaving) return;

  constexpr platform::Ticks kRest = platform::kTicksPerSecond;
  const RoomClientState state = localMPPlayer->State();
  // Any state but disconnected renews lastBusy, so a new attempt comes only after the line has
  // been down for more than a second.
  if (state != RoomClientState::DISCONNECTED) {
    link.lastBusy = platform::Now();
  } else if (platform::Now() - link.lastBusy > kRest) {
    localMPPlayer->CallConnect();
  }
  // The wish to host is kept until the client has reached the master server, and is then cleared
  // so that it is carried out once.
  if (link.hostAgain && state == RoomClientState::CONNECTED_TO_MASTER) {
    link.hostAgain = false;
    localMPPlayer->HostARoom();
  }
  if (mpDialog && mpDialog->Active() && state != RoomClientState::JOINED) {
    hudScript->EnableDisableQuickMatchButtons(state == RoomClientState::CONNECTED_TO_MASTER &&
                                              showQuickMatch && localMPPlayer->RoomCount() > 0);
  }
}

void GameLogic::DropRoomClient() { localMPPlayer.reset(); }

bool GameLogic::OpponentsLastRecordDue() {
  // Only a lost match waits, and only until the other side has ended too.
  if (singlePlayerGame || !IsLost(currentGameState) || link.otherEnded) return false;
  if (Object().Get<NetworkHandler>()) return true;
  // In a room, only while the other is still in it.
  if (!localMPPlayer || localMPPlayer->State() != RoomClientState::JOINED) return false;
  const platform::Room* room = localMPPlayer->CurrentRoom();
  return room && std::ssize(room->members) == RoomMatchClient::kPlayers;
}

RoomClientState GameLogic::GetMPStatus() const {
  return localMPPlayer ? localMPPlayer->State() : RoomClientState::DISCONNECTED;
}

// Keeps the quick match button disabled for the given time, since PumpRoomClient requires
// showQuickMatch to enable it.
platform::Routine GameLogic::SetQuickMatch(float wait) {
  showQuickMatch = false;
  co_await platform::Seconds{wait};
  showQuickMatch = true;
}

platform::Routine GameLogic::SendScoreUpdate(float wait) {
  co_await platform::Seconds{wait};
  SendStatusChangedMessage();
}

platform::Routine GameLogic::SendKeepAliveMessages(float wait) {
  // The caller's wait applies to the first message only, and later ones follow a second apart. The
  // loop has no end of its own.
  for (;; wait = 1) {
    co_await platform::Seconds{wait};
    SendStatusAs(GameState::KEEP_ALIVE);
  }
}

void GameLogic::SendStatusChangedMessage() {
  if (!singlePlayerGame) SendStatusAs(currentGameState);
}

void GameLogic::SendStatusAs(GameState state) {
  const auto status = GetGameInfo();
  // Both results screens are to show the game as it stood at its end.
  const GameInfoPtr& atEnd = DontDestroy::Instance->CurrentPlayersInfo;
  if (IsOver(currentGameState) && atEnd) *status = *atEnd;
  // Has to follow the copy above, or the stored record's state would replace the one asked for,
  // such as KEEP_ALIVE.
  status->State = static_cast<int>(state);
  if (const auto lobby = Object().Get<NetworkHandler>()) lobby->SendStatusUpdate(*status);
  if (localMPPlayer) {
    localMPPlayer->SendMessage(RoomEventCode::GAME_INFO, RoomMatchClient::GAME_INFO,
                               status->GetHashtable());
  }
}

// Asks the other device for a zombie; nothing is added to this device's own flock.
void GameLogic::AddZombie(bool super) {
  if (singlePlayerGame) return;
  if (const auto lobby = Object().Get<NetworkHandler>()) lobby->AddZombie(super);
  if (localMPPlayer) {
    localMPPlayer->SendMessage(RoomEventCode::ADD_ZOMBIE, RoomMatchClient::ADD_ZOMBIE, super);
  }
}

void GameLogic::LeaveRoom() {
  if (localMPPlayer) localMPPlayer->Leave(true);
  if (!singlePlayerGame) NetworkHandler::EndLink();
}

void GameLogic::EndNetworking() {
  // A loser keeps the line till the winner's last record is in.
  if (!OpponentsLastRecordDue()) LeaveRoom();
  // Started even when the room has been left already, because this routine also loads the results.
  StartRoutine(ClearNetworking(1, "Levels/Final Scene"));
}

}  // namespace wex
