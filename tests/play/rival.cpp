/*
 * Drives a room client at random. A frame services the connection, then reconnects, looks for a
 * room or plays in the current one. The greeted flag is cleared between rooms and set by the first
 * hello, so it also tells an opponent who has left from one who never came.
 */
#include "play/rival.h"

#include "multiplayer/room_match_client.h"
#include "platform/clock.h"
#include "settings.h"

namespace wex::testing {

using Match = RoomMatchClient;

Rival::Rival(unsigned seed) : RoomClient(settings::kRoomAppId, settings::kVersion), chance(seed) {}

// One draw in seconds times the frame rate hits, so at 60 frames a second OnceIn(5) hits about
// once in 300 frames. Seconds must be above zero, because the product is a divisor.
bool Rival::OnceIn(int seconds) {
  const auto frames = static_cast<unsigned>(seconds * platform::kFramesPerSecond);
  return chance() % frames == 0;
}

void Rival::Step() {
  Service();
  if (State() == RoomClientState::DISCONNECTED) Connect();
  if (!IsConnectedAndReady()) return;
  CurrentRoom() ? PlayInRoom() : LookForAGame();
}

void Rival::LookForAGame() {
  constexpr int kLevels = 5;
  greeted = false;
  if (RoomCount() > 0) {
    RequestRandomRoom(Match::kPlayers);
  } else if (OnceIn(5)) {
    const int level = static_cast<int>(chance() % kLevels);
    RequestNewRoom("Rival", {.maxMembers = Match::kPlayers, .properties = {{"LEVEL", level}}});
  }
}

void Rival::PlayInRoom() {
  const auto say = [this](RoomEventCode code, const char* key, platform::Value value) {
    RaiseEvent(static_cast<int>(code), {{key, std::move(value)}});
  };
  const bool alone = std::ssize(CurrentRoom()->members) < Match::kPlayers;
  if (OnceIn(alone ? 5 : 40) || (alone && greeted)) {
    RequestLeave();
  } else if (alone) {
    return;
  } else if (!std::exchange(greeted, true)) {
    say(RoomEventCode::HELLO, Match::UPDATE, std::string("Hello"));
  } else if (OnceIn(1)) {
    say(RoomEventCode::ADD_ZOMBIE, Match::ADD_ZOMBIE, chance() % 4 == 0);
  } else if (OnceIn(40)) {
    const GameInfo lost{.State = static_cast<int>(GameLogic::GameState::LOST_PLAYER_DEAD)};
    say(RoomEventCode::GAME_INFO, Match::GAME_INFO, lost.GetHashtable());
  }
}

}  // namespace wex::testing
