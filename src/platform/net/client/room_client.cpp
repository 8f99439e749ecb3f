/*
 * Keeps the client's side of the room service as a state machine on top of a ServerLink. Service
 * and DispatchIncoming take arrivals from the link one at a time; a packet goes to Handle, which
 * checks it against the current state before it changes anything and then tells the subclass
 * through the virtual callbacks. Requests go out through Request, which moves the state only once
 * the link has taken the packet. LoseLink is the one way back to DISCONNECTED, for the client's
 * own Disconnect as well as for timeouts, bad packets and a server that leaves.
 */
#include "platform/net/client/room_client.h"

#include <array>
#include <charconv>
#include <utility>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/net/client/server_link.h"

namespace platform {

using enum RoomClientState;
using protocol::Op;
using protocol::Result;

namespace {

// Every farewell without a cause of its own, such as Closed or Full, counts as ClosedByServer.
DisconnectCause CauseOf(Farewell farewell) {
  switch (farewell) {
    case Farewell::TimedOut:
      return DisconnectCause::TimedOut;
    case Farewell::WrongVersion:
      return DisconnectCause::WrongVersion;
    case Farewell::BadPacket:
      return DisconnectCause::BadPacket;
    default:
      return DisconnectCause::ClosedByServer;
  }
}

/// A table of names under numbers, by number. None when it holds anything else.
std::optional<std::map<int, std::string>> NumberedNames(const Table* table) {
  // A missing table is an error, but an empty one gives an empty map.
  if (!table) return std::nullopt;
  std::map<int, std::string> names;
  for (const auto& [key, value] : *table) {
    int number = 0;
    const char* end = key.data() + key.size();
    const auto [stop, error] = std::from_chars(key.data(), end, number);
    const auto* name = std::get_if<std::string>(&value);
    // The whole key has to be a number from 1 up: "12" passes, while "12a" stops short of its end,
    // "0" is too small, and one too large for an int sets the error. One bad entry refuses the
    // whole table.
    if (error != std::errc{} || stop != end || number < 1 || !name) return std::nullopt;
    names[number] = *name;
  }
  return names;
}

}  // namespace

const char* NameOf(RoomClientState state) {
  // The names stand in the order of the enum, whose value is the index, so a new state needs its
  // name at the same place. A value past the end makes at() throw.
  constexpr std::array kNames{"DISCONNECTED",
                              "CONNECTING_TO_NAME_SERVER",
                              "CONNECTED_TO_NAME_SERVER",
                              "CONNECTING_TO_MASTER",
                              "CONNECTED_TO_MASTER",
                              "JOINING",
                              "JOINED",
                              "LEAVING"};
  return kNames.at(static_cast<std::size_t>(state));
}

std::string RoomResponse::Text() const {
  return "operation " + std::to_string(static_cast<int>(operation)) + ", result " +
         std::to_string(static_cast<int>(result));
}

RoomClient::RoomClient(std::string appId, std::string version, std::string lobby)
    : appId(std::move(appId)), version(std::move(version)), lobby(std::move(lobby)) {}

RoomClient::~RoomClient() = default;

bool RoomClient::IsConnectedAndReady() const {
  return state == CONNECTED_TO_MASTER || state == JOINED;
}

std::string RoomClient::ServerAddress() const { return link ? link->ServerAddress() : ""; }

bool RoomClient::Connect() {
  // A link exists from here until LoseLink, even while the server is still being looked for, so a
  // second Connect is refused until then.
  if (link) return false;
  cause = DisconnectCause::None;
  link = std::make_unique<ServerLink>(masterAddress.empty() ? Config().network.roomServer
                                                            : masterAddress);
  SetState(CONNECTING_TO_NAME_SERVER);
  return true;
}

bool RoomClient::ConnectToRegion(std::string newRegion) {
  // The region changes only when a connection can begin, so a refused call leaves the old one. It
  // is only remembered here: the greeting does not carry it.
  if (!link) region = std::move(newRegion);
  return Connect();
}

void RoomClient::Disconnect() {
  if (link) LoseLink(DisconnectCause::None);
}

bool RoomClient::RequestNewRoom(const std::string& name, const RoomOptions& options) {
  return Request(CONNECTED_TO_MASTER, JOINING, Op::CreateRoom,
                 {{"name", name},
                  {"size", options.maxMembers},
                  {"visible", options.visible},
                  {"properties", options.properties}});
}

bool RoomClient::RequestRandomRoom(int expectedMaxMembers) {
  return Request(CONNECTED_TO_MASTER, JOINING, Op::JoinRandomRoom, {{"size", expectedMaxMembers}});
}

bool RoomClient::RequestRoom(int id) {
  return Request(CONNECTED_TO_MASTER, JOINING, Op::JoinRoom, {{"id", id}});
}

bool RoomClient::RequestRoomList(int page, int pageSize, const std::string& nameFilter) {
  // Both states are the current one, so listing changes no state and another request may follow
  // before the answer. The check in front keeps Request from a missing link.
  return IsConnectedAndReady() &&
         Request(state, state, Op::ListRooms,
                 {{"page", page}, {"size", pageSize}, {"name", nameFilter}});
}

bool RoomClient::RequestLeave() { return Request(JOINED, LEAVING, Op::LeaveRoom, {}); }

bool RoomClient::SetRoomAccess(bool open, bool visible) {
  // The server ends the connection of anybody else who asks.
  if (!room || localMember.actorNumber != protocol::kCreator ||
      !Request(JOINED, JOINED, Op::SetRoom, {{"open", open}, {"visible", visible}})) {
    return false;
  }
  // The room's own copy changes as soon as the request is queued, without waiting for an answer.
  room->open = open;
  room->options.visible = visible;
  return true;
}

bool RoomClient::RaiseEvent(int code, const Table& content) {
  return state == JOINED &&
         link->Send(protocol::EventPacket(static_cast<std::uint8_t>(code), content));
}

bool RoomClient::ServerFull() const {
  return state == CONNECTING_TO_NAME_SERVER && link && link->ServerFull();
}

// The greeting's time limit is checked only here, so a caller that pumps with DispatchIncoming and
// SendOutgoing alone does without it.
void RoomClient::Service() {
  while (DispatchIncoming()) {
  }
  // A server that takes the connection and never answers would otherwise hold the game for good.
  if (state == CONNECTING_TO_MASTER &&
      NetworkMilliseconds() - greetedAt > Config().network.greetingMilliseconds) {
    ReportError("The room server at " + ServerAddress() + " has not answered the greeting.");
    LoseLink(DisconnectCause::TimedOut);
  }
  SendOutgoing();
}

bool RoomClient::DispatchIncoming() {
  // Without a link there is nothing to receive, which also ends Service's loop when a callback has
  // disconnected.
  const auto arrival = link ? link->Receive() : std::nullopt;
  if (!arrival) return false;
  switch (arrival->kind) {
    case ServerLink::Arrival::Kind::Connected:
      Greet();
      break;
    case ServerLink::Arrival::Kind::Packet:
      if (!Handle(arrival->packet)) LoseLink(DisconnectCause::BadPacket);
      break;
    case ServerLink::Arrival::Kind::Disconnected:
      LoseLink(CauseOf(arrival->farewell));
      break;
  }
  return true;
}

void RoomClient::SendOutgoing() {
  if (link) link->Flush();
}

void RoomClient::OnRoomEvent(const RoomEvent& event) {
  if (!room) return;
  if (event.code == RoomEvent::kMemberLeft) room->members.erase(event.sender);
  // A member who is already listed is left alone. The local member's own entering is reported too,
  // and would otherwise replace the entry from HandleEntry with one that is not local.
  if (event.code == RoomEvent::kMemberJoined && !room->members.contains(event.sender)) {
    const auto* nickname = ValueIn<std::string>(event.content, "name");
    room->members[event.sender] = CreatePlayer(nickname ? *nickname : "", event.sender, false);
  }
}

RoomMember RoomClient::CreatePlayer(const std::string& nickname, int actorNumber, bool isLocal) {
  return {nickname, actorNumber, isLocal};
}

Room RoomClient::CreateRoom(const std::string& name, const RoomOptions& options) {
  return {name, options};
}

void RoomClient::ReportError(const std::string& text) { Warn(text); }

void RoomClient::SetState(RoomClientState newState) {
  // The state is changed before the callback runs, so a listener that asks for State() sees the
  // new one. Setting the same state again tells nobody.
  if (std::exchange(state, newState) != newState && stateChanged) stateChanged(newState);
}

// The link is not checked for null: callers pass a `from` that is only reached while there is one.
// When the send fails, the state stays as it was.
bool RoomClient::Request(RoomClientState from, RoomClientState to, Op op, const Table& body) {
  if (state != from || !link->Send(protocol::Packet(op, body))) return false;
  SetState(to);
  return true;
}

// The one server is name server and master, so the way from the first to the second is a greeting.
void RoomClient::Greet() {
  SetState(CONNECTED_TO_NAME_SERVER);
  const Table greeting{
      {"app", appId}, {"version", version}, {"lobby", lobby}, {"name", localMember.nickname}};
  // Service subtracts this in unsigned 32 bits, so a clock that wraps does no harm: greeted at
  // 4294967290 and read at 4 gives 10 ms.
  greetedAt = NetworkMilliseconds();
  // Request compares the state again, so nothing is sent if a stateChanged listener has just
  // disconnected. Connect is reported once the greeting is queued; its answer comes later through
  // OnRequestAnswered.
  if (Request(CONNECTED_TO_NAME_SERVER, CONNECTING_TO_MASTER, Op::Hello, greeting)) {
    OnLinkStatusChanged(LinkStatus::Connect);
  }
}

void RoomClient::LoseLink(DisconnectCause why) {
  if (why == DisconnectCause::WrongVersion) {
    ReportError("The room server at " + ServerAddress() + " is for another version of the game.");
  }
  // The address in the report above comes from the link, so the link goes only after it. All is
  // cleared before the callbacks below, which therefore find no room and may connect again.
  link.reset();
  room.reset();
  roomCount = localMember.actorNumber = 0;
  cause = why;
  SetState(DISCONNECTED);
  OnLinkStatusChanged(LinkStatus::Disconnect);
}

bool RoomClient::Handle(std::string_view packet) {
  if (packet.empty()) return false;
  const auto op = static_cast<Op>(packet.front());
  // Events have a longer header than the single byte of the others, so they are parsed apart.
  if (op == Op::Event) return HandleEvent(packet);
  const std::optional<Table> body = DecodeTable(packet.substr(1));
  if (!body) return false;

  switch (op) {
    case Op::Hello:
    case Op::LeaveRoom:
      // Each of the two answers fits just one state, and both end on the master, outside any room.
      if (state != (op == Op::Hello ? CONNECTING_TO_MASTER : LEAVING)) return false;
      room.reset();
      localMember.actorNumber = 0;
      SetState(CONNECTED_TO_MASTER);
      OnRequestAnswered({op});
      return true;
    case Op::CreateRoom:
    case Op::JoinRandomRoom:
    case Op::JoinRoom:
      return state == JOINING && HandleEntry(op, *body);
    case Op::ListRooms:
      // The state is not checked, since the client may have begun to join a room after it asked
      // for the list.
      return HandleList(*body);
    case Op::RoomCount: {
      const auto* count = ValueIn<int>(*body, "count");
      if (count) roomCount = *count;
      return count != nullptr;
    }
    case Op::MemberJoined:
    case Op::MemberLeft: {
      const auto* actor = ValueIn<int>(*body, "actor");
      // Outside a room the news is dropped, but a packet without an actor is still malformed.
      if (actor && state == JOINED) {
        OnRoomEvent({op == Op::MemberJoined ? RoomEvent::kMemberJoined : RoomEvent::kMemberLeft,
                     *actor, *body});
      }
      return actor != nullptr;
    }
    default:
      return false;
  }
}

bool RoomClient::HandleEvent(std::string_view packet) {
  if (packet.size() < protocol::kEventHeaderSize) return false;
  std::optional<Table> content = DecodeTable(packet.substr(protocol::kEventHeaderSize));
  if (!content) return false;
  // While leaving, what was already on its way is of no interest.
  if (state == JOINED) {
    // Byte 2 is the code and byte 1 the sender. The casts keep 200 from becoming -56 where char is
    // signed, and as no code here exceeds 255, a member's event cannot pass for kMemberJoined or
    // kMemberLeft.
    OnRoomEvent({static_cast<std::uint8_t>(packet[2]), static_cast<std::uint8_t>(packet[1]),
                 std::move(*content)});
  }
  return true;
}

bool RoomClient::HandleEntry(Op op, const Table& body) {
  // An entry that holds a result is a refusal, and the client is back on the master, free to ask
  // again.
  if (const auto* refusal = ValueIn<int>(body, "result")) {
    SetState(CONNECTED_TO_MASTER);
    OnRequestAnswered({op, static_cast<Result>(*refusal)});
    return true;
  }
  const auto* name = ValueIn<std::string>(body, "name");
  const auto* id = ValueIn<int>(body, "id");
  const auto* size = ValueIn<int>(body, "size");
  const auto* visible = ValueIn<bool>(body, "visible");
  const auto* actor = ValueIn<int>(body, "actor");
  const auto* properties = ValueIn<Table>(body, "properties");
  const auto members = NumberedNames(ValueIn<Table>(body, "members"));
  // Everything is checked before the room is touched, so a malformed entry leaves no half-filled
  // one.
  if (!name || !id || !size || !visible || !actor || !properties || !members) return false;

  room = CreateRoom(*name, {*size, *visible, *properties});
  room->id = *id;
  localMember.actorNumber = *actor;
  for (const auto& [number, nickname] : *members) {
    // With actor 2 and members {"1": "A", "2": "B"}, B becomes the local entry.
    room->members[number] = CreatePlayer(nickname, number, number == *actor);
  }
  SetState(JOINED);
  OnRequestAnswered({op});
  return true;
}

bool RoomClient::HandleList(const Table& body) {
  // The body itself is the table, from room id to name. The map sorts it, so rooms are listed by
  // ascending id, and an empty table is a valid answer with no rooms.
  const auto names = NumberedNames(&body);
  if (!names) return false;
  RoomResponse response{Op::ListRooms};
  for (const auto& [id, name] : *names) response.rooms.push_back({id, name});
  OnRequestAnswered(response);
  return true;
}

}  // namespace platform
