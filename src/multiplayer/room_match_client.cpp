/*
 * Runs one device's side of a two-player match over room events. `Update` takes in waiting traffic
 * and sends what is queued, each at its own pace, and the overrides turn what comes in into calls
 * on the slots or on `GameLogicScript`. A host calls `HostARoom`; a guest calls `JoinARandomRoom`
 * and, once in, greets the host with HELLO, which moves the host to COUNTING. Requests only ask:
 * their outcome arrives later in `OnRequestAnswered`.
 */
#include "multiplayer/room_match_client.h"

#include "platform/log.h"
#include "platform/random.h"
#include "platform/strings.h"
#include "services/dont_destroy.h"
#include "services/user_settings.h"
#include "services/wex_helper.h"

namespace wex {
namespace {

using enum RoomClientState;
using platform::BoolText;
using platform::RoomEvent;
using platform::Table;
using platform::ValueIn;
using platform::protocol::Op;

// The room property under which the host stores its level in `CreateARoom` and the guest reads it
// in `GreetHost`.
constexpr char kLevel[] = "LEVEL";
constexpr int kNicknames = 99;

void Note(const std::string& line) { platform::Log("RoomMatchClient::" + line); }

/// Calls a slot, if it is filled.
template <class Slot, class... Arguments>
void Tell(const Slot& slot, Arguments... arguments) {
  // Calling an empty `std::function` throws, so a slot that nobody filled is passed over.
  if (slot) slot(arguments...);
}

// Serves the log only. A table is named and not spelled out, and a kind not tested here reads as
// "nothing".
std::string TextOf(const platform::Value& value) {
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  if (const auto* number = std::get_if<int>(&value)) return std::to_string(*number);
  if (const auto* flag = std::get_if<bool>(&value)) return BoolText(*flag);
  return std::holds_alternative<Table>(value) ? "a table" : "nothing";
}

}  // namespace

RoomMatchClient::RoomMatchClient(std::string appId, std::string gameVersion)
    : RoomClient(std::move(appId), std::move(gameVersion)) {
  // The remainder keeps the number below 99: a draw of 42 gives "usr42", and a draw of exactly 99
  // wraps to "usr0". Names can repeat between players, so nothing may identify a member by
  // nickname.
  const int number = static_cast<int>(platform::CosmeticRandom(0, kNicknames)) % kNicknames;
  localMember.nickname = "usr" + std::to_string(number);
  // `OnStateChanged` is not an override; it is reached only through this slot of the base.
  stateChanged = std::bind_front(&RoomMatchClient::OnStateChanged, this);
}

bool RoomMatchClient::SetMasterAddress(const std::string& address) {
  if (address.empty() || IsConnected()) return false;
  masterAddress = address;
  return true;
}

void RoomMatchClient::CallConnect() {
  // An address set by `SetMasterAddress` takes precedence over the region, which is otherwise
  // picked from the player's language.
  if (!masterAddress.empty()) {
    Connect();
    return;
  }
  const bool american = UserSettings::gamerChosenLanguage == UserSettings::gamerLanguageUSConst;
  if (!ConnectToRegion(american ? "us" : "eu")) ReportError("Can't connect to: " + ServerAddress());
}

platform::Routine RoomMatchClient::ConnectAgain(float wait) {
  // The routine belongs to a component, which may outlive this client.
  const Ref<RoomMatchClient> client = this;
  co_await platform::Seconds{wait};
  if (client) client->Connect();
}

bool RoomMatchClient::HostARoom() {
  if (!IsConnectedAndReady()) {
    // No room is asked for on this path, and none will be when the connection stands, so the
    // caller has to call again then.
    Note("HostARoom, not ready, so connecting: " + BoolText(Connect()));
    return false;
  }
  // True means only that the request went out. Whether the room exists is known when the answer
  // comes.
  const bool asked =
      CreateARoom("Room_" + WexHelper::GetRandomName(false), {.maxMembers = kPlayers});
  Note("HostARoom, asked for a room: " + BoolText(asked));
  return asked;
}

bool RoomMatchClient::CreateARoom(const std::string& roomName, platform::RoomOptions options) {
  // Replaces whatever properties the caller put in `options`, so the level is the room's only
  // property.
  options.properties = {{kLevel, DontDestroy::Instance->CurrentGameLevel}};
  return RequestNewRoom(roomName, options);
}

bool RoomMatchClient::JoinARandomRoom() {
  // With no rooms known in the lobby there is nothing to join, and no request is made.
  if (RoomCount() <= 0) return false;
  const bool asked = RequestRandomRoom(kPlayers);
  Note("JoinARandomRoom, asked for a room: " + BoolText(asked));
  return asked;
}

void RoomMatchClient::Leave(bool sendMessage) {
  // The goodbye goes first, while this device is still a member of the room it is addressed to.
  if (sendMessage) SendMessage(RoomEventCode::GOODBYE, "Goodbye from: " + localMember.nickname);
  RequestLeave();
}

void RoomMatchClient::CloseRoom() {
  if (!CurrentRoom()) return;
  RequestLeave();
  Note("CloseRoom, rooms in the lobby: " + std::to_string(RoomCount()));
  // The room is dropped at once, without waiting for the answer to the leave request.
  ForgetRoom();
}

void RoomMatchClient::SendMessage(RoomEventCode code, const std::string& text) {
  SendMessage(code, UPDATE, text);
}

void RoomMatchClient::SendMessage(RoomEventCode code, const std::string& key,
                                  platform::Value value) {
  // A message is not kept for later: while the client is not ready it is logged and dropped.
  if (IsConnectedAndReady()) {
    RaiseEvent(static_cast<int>(code), {{key, std::move(value)}});
  } else {
    Note("SendMessage, not sending " + TextOf(value) + " under " + key + " while " +
         NameOf(State()));
  }
}

void RoomMatchClient::Update() {
  // The gates compare strictly, so with an interval of 10 and a last reset at 1000 ms, a call at
  // 1010 does nothing and one at 1011 dispatches. Everything waiting is taken in before the gate
  // is reset.
  if (DispatchInterval.IsDue()) {
    while (DispatchIncoming()) {
    }
    DispatchInterval.Reset();
  }
  if (SendInterval.IsDue()) {
    SendOutgoing();
    SendInterval.Reset();
  }
}

// Gives a copy, so the member can still be read after the base has removed it from the room.
std::optional<RoomMember> RoomMatchClient::MemberNumbered(int actorNumber) const {
  const platform::Room* current = CurrentRoom();
  if (!current || !current->members.contains(actorNumber)) return std::nullopt;
  return current->members.at(actorNumber);
}

void RoomMatchClient::OnRoomEvent(const RoomEvent& event) {
  // Taken first: a newcomer is not in the room's books yet, and one who leaves still is.
  const std::optional<RoomMember> known = MemberNumbered(event.sender);
  // Points into the local copy above, so a slot that receives it may use it during the call but
  // must not keep it. It is null when the sender was not in the room's books.
  const RoomMember* sender = known ? &*known : nullptr;
  RoomClient::OnRoomEvent(event);

  if (event.code == RoomEvent::kMemberJoined) {
    TakeJoin(sender);
  } else if (event.code == RoomEvent::kMemberLeft) {
    Tell(OnEventLeave, sender);
  } else if (!sender || !sender->isLocal) {  // not by nickname: two players can draw the same one
    TakeGameEvent(event, sender);
  }
}

void RoomMatchClient::TakeGameEvent(const RoomEvent& event, const RoomMember* sender) {
  const Table& content = event.content;
  // There is no default, so a code that the game does not know is ignored. In each case but
  // PLAYER_QUIT, an entry that is absent or of another type also leaves the event without effect.
  switch (const auto code = static_cast<RoomEventCode>(event.code)) {
    case RoomEventCode::HELLO:
    case RoomEventCode::GOODBYE:
      if (const auto* text = ValueIn<std::string>(content, UPDATE)) {
        Note("OnRoomEvent, " + localMember.nickname + " hears from " +
             (sender ? sender->nickname : "nobody") + ": " + *text);
        // Only a greeting starts the countdown; a goodbye is just logged, since the drop-out is
        // told by PLAYER_QUIT.
        if (code == RoomEventCode::HELLO) Tell(OnEventGameState, GameLogic::GameState::COUNTING);
      }
      break;
    case RoomEventCode::GAME_STATE:
      if (const auto* number = ValueIn<int>(content, GAME_STATE)) {
        Tell(OnEventGameState, static_cast<GameLogic::GameState>(*number));
      }
      break;
    case RoomEventCode::GAME_INFO:
      if (const auto record = GameInfo::ParseHashtable(ValueIn<Table>(content, GAME_INFO))) {
        // Running status goes straight to the session and not through a slot, and is lost while no
        // session is set.
        if (GameLogicScript) GameLogicScript->TakeOpponentsStatus(record);
      }
      break;
    case RoomEventCode::PLAYER_QUIT:
      TakeQuit(content);
      break;
    case RoomEventCode::ADD_ZOMBIE:
      // The gate is asked last, so a malformed message uses up none of the rival's allowance.
      if (const auto* super = ValueIn<bool>(content, ADD_ZOMBIE);
          super && RivalZombies.Admit(*super)) {
        Tell(OnEventNewZombies, *super);
      }
      break;
  }
}

void RoomMatchClient::TakeQuit(const Table& content) {
  // The other has gone, whatever it had to say about its game.
  if (const auto entry = content.find(GAME_INFO); entry != content.end()) {
    // The final record is told before the state, so a listener has it in hand when it hears of the
    // drop-out.
    Tell(OnEventGameInfo, GameInfo::ParseHashtable(std::get_if<Table>(&entry->second)));
  }
  Tell(OnEventGameState, GameLogic::GameState::PLAYER_DROPPED_OUT);
}

void RoomMatchClient::TakeJoin(const RoomMember* member) {
  // Everything below depends on a listener, the closing of the room included.
  if (!OnEventJoin) return;
  if (member && member->isLocal) {
    // A known member was found in the current room, so there is a room to name here.
    Note("OnRoomEvent, entered " + CurrentRoom()->name + " as number " +
         std::to_string(member->actorNumber));
  } else if (CurrentRoom()) {
    Note("OnRoomEvent, " + localMember.nickname + " is about to close the current Room");
    // The match is for two, so once the other has come the room is shut to further members.
    SetRoomAccess(false, false);
  }
  OnEventJoin(member);
}

void RoomMatchClient::OnRequestAnswered(const platform::RoomResponse& response) {
  if (response.result != platform::protocol::Result::Ok) {
    ReportError(response.Text() + " " + NameOf(State()));
  }
  switch (response.operation) {
    case Op::Hello:
      Note("OnRequestAnswered, authenticated");
      break;
    case Op::CreateRoom:
      Note("OnRequestAnswered, created a room");
      break;
    case Op::JoinRoom:
      Note("OnRequestAnswered, joined a room");
      // The greeting waits for this answer because it is a room event, and before the join there
      // is no room to raise it in.
      GreetHost();
      break;
    case Op::LeaveRoom:
      Note("OnRequestAnswered, left the room");
      // Leaving a room ends the whole connection too, so another match has to begin with
      // connecting again.
      Disconnect();
      break;
    default:
      break;
  }
}

void RoomMatchClient::GreetHost() {
  // On the host this arrives as HELLO and starts its countdown.
  SendMessage(RoomEventCode::HELLO, "Hello from: " + localMember.nickname);
  if (!CurrentRoom()) return;
  const Table& properties = CurrentRoom()->options.properties;
  for (const auto& [key, value] : properties)
    Note("OnRequestAnswered, " + key + ": " + TextOf(value));
  // The guest takes the level from the room, so both devices play the one the host chose.
  if (const auto* level = ValueIn<int>(properties, kLevel)) {
    Tell(OnEventBackground, LocalPlayer(), *level);
  }
}

void RoomMatchClient::OnLinkStatusChanged(platform::LinkStatus status) {
  const bool connected = status == platform::LinkStatus::Connect;
  Note("OnLinkStatusChanged, " + localMember.nickname + ": " +
       (connected ? "Connect, " : "Disconnect, ") + NameOf(State()));
  // A disconnect without a cause is not told to the listener. A connect is told only while the
  // client is on its way to the master, so links made in other states stay silent.
  if (!connected && Cause() != platform::DisconnectCause::None) {
    Tell(OnConnected, false);
  } else if (connected && State() == CONNECTING_TO_MASTER) {
    Note("OnLinkStatusChanged, reached " + ServerAddress());
    Tell(OnConnected, true);
  }
}

void RoomMatchClient::OnStateChanged(RoomClientState newState) {
  if (newState == CONNECTED_TO_MASTER) {
    Note("OnStateChanged, " + localMember.nickname + " is connected to the master");
  } else if (newState == CONNECTED_TO_NAME_SERVER && Region().empty()) {
    Note("OnStateChanged, the regions are " + platform::Join(Regions(), ", "));
  }
}

RoomMember RoomMatchClient::CreatePlayer(const std::string& nickname, int actorNumber,
                                         bool isLocal) {
  return RoomClient::CreatePlayer(nickname, actorNumber, isLocal);
}

platform::Room RoomMatchClient::CreateRoom(const std::string& name,
                                           const platform::RoomOptions& options) {
  Note("CreateRoom, " + name + " for " + std::to_string(options.maxMembers));
  return RoomClient::CreateRoom(name, options);
}

}  // namespace wex
