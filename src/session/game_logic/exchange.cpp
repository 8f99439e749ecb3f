/*
 * Handles what the other player and the server report during a match, and changes the village when
 * a level is chosen. Two players in a room greet each other, and link.metInRoom records that the
 * opponent has begun counting down. Until then a departure or silence sends this player looking
 * again; afterwards it ends the match through SetGameState. Status records from the opponent
 * update the score details and decide a win.
 */
#include "multiplayer/match_link.h"
#include "multiplayer/room_match_client.h"
#include "platform/graphics/camera.h"
#include "platform/log.h"
#include "platform/scene/scene.h"
#include "platform/strings.h"
#include "playfield/global_flock.h"
#include "playfield/property.h"
#include "services/dont_destroy.h"
#include "services/wex_helper.h"
#include "session/game_logic.h"
#include "session/initialise_game.h"

namespace wex {
namespace {

using enum GameLogic::GameState;

void Note(const std::string& line) { platform::Log("GameLogic::" + line); }

std::string NicknameOf(const RoomMember* member) {
  return member ? member->nickname : "a newcomer";
}

}  // namespace

void GameLogic::OnJoinedPlayer(const RoomMember* member) {
  const platform::Room* room = localMPPlayer->CurrentRoom();
  const auto members = room ? std::ssize(room->members) : 0;
  Note("OnJoinedPlayer, " + NicknameOf(member) + ", members: " + std::to_string(members));
  // Joining events before the room is full, or without a room, stop here.
  if (members != RoomMatchClient::kPlayers) return;
  localMPPlayer->SendMessage(RoomEventCode::HELLO,
                             "HELLO from " + localMPPlayer->LocalPlayer()->nickname);
  // The room is closed to others now, so a guest who never greets would hold this host for good,
  // and a host who never answers would hold this guest.
  if (link.metInRoom) return;
  // The old deadline is stopped first, so that one timer at most is pending.
  StopTask(link.greetingDeadline);
  link.greetingDeadline =
      CallLater(MatchLink::kPatience, [this, id = room->id] { LeaveSilentRoom(id); });
}

void GameLogic::OnLeavedPlayer(const RoomMember* member) {
  Note("OnLeavedPlayer, " + NicknameOf(member));
  if (link.metInRoom) return SetGameState(PLAYER_DROPPED_OUT, nullptr);
  // They left before their greeting: a host waits for somebody else, and a guest looks again.
  StopTask(link.greetingDeadline);
  if (localMPPlayer->LocalPlayer()->actorNumber == platform::protocol::kCreator) {
    // The room is opened again so that somebody else can join.
    localMPPlayer->SetRoomAccess(true, true);
  } else {
    localMPPlayer->Leave(false);
  }
}

void GameLogic::LeaveSilentRoom(int roomId) {
  const platform::Room* room = localMPPlayer ? localMPPlayer->CurrentRoom() : nullptr;
  // The timer may fire long after things have moved on, so the same room, the missing greeting and
  // the waiting state are all checked again.
  if (!room || room->id != roomId || link.metInRoom ||
      currentGameState != WAITING_FOR_OTHER_PLAYER || ending.leaving) {
    return;
  }
  const std::string& nickname = localMPPlayer->LocalPlayer()->nickname;
  if (localMPPlayer->LocalPlayer()->actorNumber != platform::protocol::kCreator) {
    Note("LeaveSilentRoom, the host has not answered, so " + nickname + " looks again");
    return localMPPlayer->Leave(false);
  }
  Note("LeaveSilentRoom, no greeting came, so " + nickname + " opens another room");
  localMPPlayer->CloseRoom();
  // Records that this player means to host again once the room is closed.
  link.hostAgain = true;
}

void GameLogic::OnServerConnected(bool connected) {
  // A connection lost before the two have met is not treated as a lost match.
  if (!connected && link.metInRoom) LoseOwnLink();
}

void GameLogic::OnBackground(const RoomMember* member, int level) {
  Note("OnBackground, " + NicknameOf(member));
  // A level of another's choosing counts only when this game has it.
  if (!DontDestroy::Instance->HasLevel(level)) {
    return Note("OnBackground, no such level: " + std::to_string(level));
  }
  SetGameLevel(level);
}

void GameLogic::OnOtherPlayersGameStateChanged(GameState state) {
  // Checked before SetGameState, which may change the waiting state this test depends on.
  if (state == COUNTING && currentGameState == WAITING_FOR_OTHER_PLAYER) link.metInRoom = true;
  SetGameState(state, nullptr);
}

void GameLogic::OnOtherPlayersGameInfoChanged(GameInfoPtr record) {
  oppositionGameInfo = std::move(record);
}

void GameLogic::OnAddNewZombies(bool super) {
  Note("OnAddNewZombies, spawner: " + platform::BoolText(static_cast<bool>(globalFlock)) +
       ", super: " + platform::BoolText(super));
  if (globalFlock) globalFlock->TakeFromOpponent(super);
}

void GameLogic::TakeOpponentsStatus(const GameInfoPtr& record) {
  const auto state = static_cast<GameState>(record->State);
  // A keep-alive carries no news, so the zombie count and details stay as they were.
  if (state == KEEP_ALIVE) return;
  OpponentZombiesLeft = record->ZombiesLeft;
  SetOppositionDetails(record);
  // Whoever is still playing when the other's game ends has won.
  if (IsOver(state)) SetGameState(state == PLAYER_DROPPED_OUT ? state : WON, record);
}

void GameLogic::SetGameLevel(int level) {
  constexpr float kOldBuildingsLifetime = 0.1f;
  // Without the builder the old buildings stay, but the bonus list and the HUD are still brought
  // up to date.
  if (const auto builder = platform::Camera::Main()->Object().Get<InitialiseGame>()) {
    Note("SetGameLevel, buildings to replace: " + std::to_string(propertiesList.size()));
    // The exchange empties propertiesList before the loop, so no old building is left in it when
    // the new background loads.
    for (const auto& building : std::exchange(propertiesList, {})) {
      if (!building) continue;
      Note("SetGameLevel, removing " + building->Object().Name());
      platform::DestroyComponent(building, kOldBuildingsLifetime);
    }
    builder->LoadBackground(level);
    // Follows LoadBackground so that the count is taken of the new village.
    TakeStockOfVillage();
  }
  GetApprovedBonusList();
  WexHelper::ShowOrHideHudElements(true);
}

int GameLogic::GetGameLevel() const {
  const int level = DontDestroy::Instance->CurrentGameLevel;
  // Zero and below all read as -1, so callers have a single value for no level: 7 stays 7, 0
  // becomes -1.
  return level > 0 ? level : -1;
}

void GameLogic::PlayerQuits() {
  if (!localMPPlayer) return;
  // The snapshot is taken before sending, so the opponent gets this player's figures as they stand
  // on quitting.
  thisPlayerGameInfo = GetGameInfo();
  localMPPlayer->SendMessage(RoomEventCode::PLAYER_QUIT, RoomMatchClient::GAME_INFO,
                             thisPlayerGameInfo->GetHashtable());
}

}  // namespace wex
