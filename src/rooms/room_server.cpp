/*
 * Matches clients into rooms and passes game events between a room's members. Poll drives
 * everything: endpoint callbacks add clients, hand their packets to Handle and remove those who
 * are gone, and after them come the timed duties of freeing places, dropping the idle and
 * announcing room counts. A client must greet before it can ask for a room, and an answer that is
 * null or false travels back up to Poll, which sends the client away. Rooms, offers and clients
 * point at one another, so Enter, Leave, Reconsider and Forget must keep them in step.
 */
#include "rooms/room_server.h"

#include <algorithm>
#include <array>
#include <climits>
#include <utility>
#include <vector>

namespace wex {

using namespace platform;
using protocol::Packet;
using protocol::Result;

namespace {

/// Far above a game's bursts, and low enough that a flood cannot fill a neighbour's queue.
constexpr int kMostPacketsASecond = 2000;
/// Lines of one kind in the log, at once and a second after that.
constexpr int kMostLinesAtOnce = 5;
constexpr int kMostLinesASecond = 3;
/// The share of all places that is kept free for newcomers, by letting idle clients go: one in 64.
constexpr int kSpareShare = 64;
/// The addresses that a room remembers of guests who heard nothing in it.
constexpr std::size_t kMostPassedOver = 16;
/// Room counts are told no more often than this, whatever comes and goes in between.
constexpr std::uint32_t kRoomCountInterval = 250;
/// While fewer than twice those are free, an address with so many clients is told that the server
/// is full.
constexpr int kMostPerAddressWhenCrowded = 8;
using protocol::kCreator;

/// A short text that is safe to pass on and to log; null for anything else.
const std::string* NameIn(const Table& body, std::string_view key) {
  // Bytes are compared as unsigned, so those above 127 fail instead of turning negative. An empty
  // text passes; as the filter of ListRooms it matches every name.
  const auto* name = ValueIn<std::string>(body, key);
  const auto printable = [](unsigned char c) { return c >= ' ' && c <= '~'; };
  const bool fit =
      name && name->size() <= protocol::kLongestName && std::ranges::all_of(*name, printable);
  return fit ? name : nullptr;
}

}  // namespace

// The endpoint is opened before `options` is moved from, and a server object exists only once it
// has an endpoint.
std::unique_ptr<RoomServer> RoomServer::Start(Options options) {
  auto endpoint = Endpoint::Open({.address = options.address,
                                  .listens = true,
                                  .mostPeers = options.mostClients,
                                  .timeoutMilliseconds = options.timeoutMilliseconds});
  if (!endpoint) return nullptr;
  return std::unique_ptr<RoomServer>(new RoomServer(std::move(options), std::move(endpoint)));
}

RoomServer::RoomServer(Options options, std::unique_ptr<Endpoint> endpoint)
    : options(std::move(options)), endpoint(std::move(endpoint)) {}

// The bucket's rate is per minute, hence the 60; the second figure is how many packets may come at
// once.
RoomServer::Client::Client(Peer peer, std::uint32_t now)
    : peer(peer),
      packets(kMostPacketsASecond * 60, kMostPacketsASecond, now),
      connectedAt(now),
      idleSince(now) {}

bool RoomServer::Poll() {
  pollTime = NetworkMilliseconds();
  const bool more = endpoint->Poll({
      .connected =
          [&](Peer peer) {
            // A peer number can come back for a new connection. Clearing any old record first
            // takes it out of its room and out of the count for its address.
            Forget(peer);
            Client& client =
                clients.insert_or_assign(peer, Client(peer, NetworkMilliseconds())).first->second;
            client.host = endpoint->AddressOf(peer).host;
            // Points at the shared counter in `byAddress`, so when a second client of a host
            // arrives, both read 2. Map nodes stay put, and Forget erases the counter only with
            // the last client that uses it.
            client.sharers = &++byAddress[client.host];
            if (peer >= std::ssize(byPeer)) byPeer.resize(peer + 1);
            byPeer[peer] = &client;
          },
      .received =
          [&](Peer peer, std::string_view packet) {
            // SendAway clears the slot at once, so packets that still arrive from that peer are
            // ignored.
            if (peer < 0 || peer >= std::ssize(byPeer) || !byPeer[peer]) return;
            Client& client = *byPeer[peer];
            // Each packet is charged before it is decoded, so a flood costs little work; going
            // over the budget counts as a bad packet.
            const std::optional<Farewell> refusal = client.packets.Admit(NetworkMilliseconds())
                                                        ? Handle(client, packet)
                                                        : Farewell::BadPacket;
            if (refusal) SendAway(peer, *refusal);
          },
      .disconnected = [&](Peer peer, Farewell) { Forget(peer); },
  });
  KeepPlacesFree();
  Housekeep();
  // The flag stays set until the interval is over, so a change 100 ms after the last announcement
  // is told late, not lost. Unsigned subtraction keeps the interval right when the clock wraps.
  if (offerChanged && pollTime - lastAnnouncement >= kRoomCountInterval) {
    offerChanged = false;
    lastAnnouncement = pollTime;
    AnnounceRoomCounts();
  }
  return more;
}

// The first byte is the operation and the rest an encoded table. Events are handled before the
// decoding, as they are only checked and passed on; having a room already implies that the client
// has greeted.
std::optional<Farewell> RoomServer::Handle(Client& client, std::string_view packet) {
  constexpr std::optional<Farewell> kTaken;
  if (packet.empty()) return Farewell::BadPacket;
  const auto op = static_cast<Op>(packet.front());
  if (op == Op::Event) {
    return client.room && Relay(client, packet) ? kTaken : Farewell::BadPacket;
  }
  const std::optional<Table> body = DecodeTable(packet.substr(1));
  if (!body) return Farewell::BadPacket;
  if (!client.greeted) return op == Op::Hello ? Greet(client, *body) : Farewell::BadPacket;
  return HandleGreeted(client, op, *body) ? kTaken : Farewell::BadPacket;
}

// The tests before each call are preconditions: SetRoom, for one, uses `client.room` unchecked. A
// request that is merely refused, such as joining a full room, still returns true and keeps the
// connection. A second Hello ends in the default case.
bool RoomServer::HandleGreeted(Client& client, Op op, const Table& body) {
  switch (op) {
    case Op::CreateRoom:
      return !client.room && CreateRoom(client, body);
    case Op::JoinRandomRoom:
      return !client.room && JoinRandomRoom(client, body);
    case Op::JoinRoom:
      return !client.room && JoinRoom(client, body);
    case Op::ListRooms:
      return ListRooms(client, body);
    case Op::SetRoom:
      return client.room && client.actor == kCreator && SetRoom(client, body);
    case Op::LeaveRoom:
      if (!client.room) return false;
      Leave(client);
      // Sent after Leave, so the leaver gets this answer but not the MemberLeft that goes to the
      // others.
      endpoint->Send(client.peer, Packet(op));
      return true;
    default:
      return false;
  }
}

std::optional<Farewell> RoomServer::Greet(Client& client, const Table& body) {
  const auto* appId = NameIn(body, "app");
  const auto* version = NameIn(body, "version");
  const auto* lobby = NameIn(body, "lobby");
  const auto* nickname = NameIn(body, "name");
  if (!appId || !version || !lobby || !nickname) return Farewell::BadPacket;
  if (*appId != options.appId || *version != options.version) return Farewell::WrongVersion;
  // Setting `offerChanged` brings the newcomer the room count with the next announcement, unless
  // it is 0, which is what `toldRoomCount` starts with.
  client.greeted = offerChanged = true;
  client.idleSince = NetworkMilliseconds();
  client.lobby = *lobby;
  client.nickname = *nickname;
  endpoint->Send(client.peer, Packet(Op::Hello));
  return std::nullopt;
}

// A size of 1 is accepted; such a room is full as soon as its creator enters, so it never goes on
// offer. The properties are encoded again just to measure them.
bool RoomServer::CreateRoom(Client& client, const Table& body) {
  const auto* name = NameIn(body, "name");
  const auto* size = ValueIn<int>(body, "size");
  const auto* visible = ValueIn<bool>(body, "visible");
  const auto* properties = ValueIn<Table>(body, "properties");
  if (!name || !size || *size < 1 || *size > protocol::kMostMembers || !visible || !properties ||
      EncodeTable(*properties).size() > protocol::kLargestProperties) {
    return false;
  }
  const int id = NewRoomId();
  // The values follow the order of Room's fields, and the rest keep their defaults. References to
  // rooms stay valid while others come and go, which `client.room` and `offers` rely on.
  Room& room = rooms[id] = {id, ++openings, client.lobby, *name, *size, *visible, *properties};
  Log(Said::RoomOpened, "Room " + std::to_string(room.id) + " (" + room.name + ") opened");
  Enter(client, room, Op::CreateRoom);
  return true;
}

bool RoomServer::JoinRandomRoom(Client& client, const Table& body) {
  const auto* size = ValueIn<int>(body, "size");
  if (!size) return false;
  // Whoever has waited longest is served first.
  for (const auto& [opening, room] : OffersIn(client.lobby)) {
    if (room->size == *size &&
        std::ranges::find(room->passedOver, client.host) == room->passedOver.end()) {
      // Enter may fill the room and so erase the very entry this loop stands on; the loop must not
      // go on after it.
      Enter(client, *room, Op::JoinRoom);
      return true;
    }
  }
  Refuse(client, Op::JoinRandomRoom, Result::NoSuchRoom);
  return true;
}

// Unlike the random choice, this reaches rooms that are not visible and ignores `passedOver`. A
// room of another lobby is answered as if it did not exist.
bool RoomServer::JoinRoom(Client& client, const Table& body) {
  const auto* id = ValueIn<int>(body, "id");
  if (!id) return false;
  const auto found = rooms.find(*id);
  if (found == rooms.end() || found->second.lobby != client.lobby) {
    Refuse(client, Op::JoinRoom, Result::NoSuchRoom);
  } else if (Room& room = found->second; !room.open || room.Full()) {
    // A room that is both closed and full is reported as closed.
    Refuse(client, Op::JoinRoom, room.open ? Result::RoomFull : Result::RoomClosed);
  } else {
    Enter(client, room, Op::JoinRoom);
  }
  return true;
}

bool RoomServer::ListRooms(const Client& client, const Table& body) {
  const auto* page = ValueIn<int>(body, "page");
  const auto* size = ValueIn<int>(body, "size");
  const auto* filter = NameIn(body, "name");
  if (!page || !size || *size < 1 || *size > protocol::kLongestList || !filter) return false;
  Table list;
  int place = 0;
  // Oldest first, so that rooms opened since come after those that were listed.
  for (const auto& [opening, room] : OffersIn(client.lobby)) {
    if (room->name.find(*filter) == room->name.npos) continue;
    // Pages count from 0, and only matching rooms take a place. With size 10 and page 1, places 10
    // to 19 are listed, and the next line stops the walk once `place` is 20.
    if (place++ / *size == *page) list[std::to_string(room->id)] = room->name;
    if (place / *size > *page) break;
  }
  endpoint->Send(client.peer, Packet(Op::ListRooms, list));
  return true;
}

bool RoomServer::SetRoom(const Client& client, const Table& body) {
  const auto* open = ValueIn<bool>(body, "open");
  const auto* visible = ValueIn<bool>(body, "visible");
  if (!open || !visible) return false;
  client.room->open = *open;
  client.room->visible = *visible;
  Reconsider(*client.room);
  return true;
}

// The table is checked but not decoded, so members receive only well-formed events.
bool RoomServer::Relay(const Client& client, std::string_view packet) {
  if (packet.size() < protocol::kEventHeaderSize ||
      !IsEncodedTable(packet.substr(protocol::kEventHeaderSize))) {
    return false;
  }
  // Words said alone in a room count for nothing: they neither put off the idle timeout nor show
  // that the creator has spoken to a guest.
  if (Room& room = *client.room; room.members.size() > 1) {
    room.lastSaid = pollTime;
    room.creatorsWords += client.actor == kCreator;
  }
  // Every event passes through here, so it goes on as it came, but for its sender's number.
  for (const auto& [actor, peer] : client.room->members) {
    if (actor != client.actor) endpoint->PassOn(peer, 1, static_cast<char>(client.actor));
  }
  return true;
}

int RoomServer::NewRoomId() {
  // From the whole positive range of the wire's 32-bit integer, so that none is worth guessing.
  std::uniform_int_distribution<int> draw(1, INT_MAX);
  int id = 0;
  do {
    // Drawing again while the id is taken keeps a new room from overwriting one that exists.
    id = draw(idSource);
  } while (rooms.contains(id));
  return id;
}

// The client must be in no room and the room must have a free place. With guests at `kCreator + 1`
// and `kCreator + 3`, the next one becomes `kCreator + 2`.
void RoomServer::Enter(Client& client, Room& room, Op answer) {
  // A newcomer takes the lowest number that is free. The creator's is never given again, and
  // a room holds at most eight, so there is always one in a byte.
  int actor = answer == Op::CreateRoom ? kCreator : kCreator + 1;
  while (room.members.contains(actor)) ++actor;
  client.room = &room;
  client.actor = actor;
  client.idleSince = room.lastSaid = NetworkMilliseconds();
  client.wordsHeardBefore = room.creatorsWords;
  room.members.insert(actor, client.peer);
  Reconsider(room);

  Table members;
  for (const auto& [actor, peer] : room.members) {
    // The slot is never null for a member, because Forget takes a client out of its room before
    // clearing it. The newcomer is already inserted, so it finds itself in the list.
    members[std::to_string(actor)] = byPeer[peer]->nickname;
  }
  endpoint->Send(client.peer, Packet(answer, {{"id", room.id},
                                              {"name", room.name},
                                              {"size", room.size},
                                              {"visible", room.visible},
                                              {"properties", room.properties},
                                              {"members", members},
                                              {"actor", client.actor}}));
  // This goes to the newcomer too, after its own answer.
  Tell(room, Packet(Op::MemberJoined, {{"actor", client.actor}, {"name", client.nickname}}));
}

// Requires that the client is in a room, and clears its `room` at once.
void RoomServer::Leave(Client& client) {
  Room& room = *std::exchange(client.room, nullptr);
  client.idleSince = NetworkMilliseconds();
  room.members.erase(client.actor);
  // This is final: SetRoom needs the creator's number, which no later guest is given. Those still
  // inside stay together until the last one leaves.
  if (client.actor == kCreator) room.open = false;
  // A guest whom the creator has not said a word to is not handed that room at random again.
  if (client.actor != kCreator && room.members.contains(kCreator) &&
      room.creatorsWords == client.wordsHeardBefore &&
      std::ranges::find(room.passedOver, client.host) == room.passedOver.end()) {
    // The list holds the latest 16 hosts, so the oldest makes way.
    if (room.passedOver.size() == kMostPassedOver) room.passedOver.erase(room.passedOver.begin());
    room.passedOver.push_back(client.host);
  }
  // An empty room is always closed, since its creator has left, so this call also removes it from
  // `offers` before the room is erased below.
  Reconsider(room);
  Tell(room, Packet(Op::MemberLeft, {{"actor", client.actor}}));
  if (!room.members.empty()) return;
  Log(Said::RoomClosed, "Room " + std::to_string(room.id) + " (" + room.name + ") closed");
  // The id is copied because `room.id` lies inside the element that erase destroys.
  rooms.erase(int{room.id});
}

// Must follow each change to `open`, `visible` or the members. Repeated calls do no harm, and a
// lobby without offers is removed, so that names chosen by clients do not pile up.
void RoomServer::Reconsider(Room& room) {
  offerChanged = true;
  if (room.OnOffer()) {
    offers[room.lobby][room.opening] = &room;
    return;
  }
  const auto lobby = offers.find(room.lobby);
  if (lobby == offers.end()) return;
  lobby->second.erase(room.opening);
  if (lobby->second.empty()) offers.erase(lobby);
}

// Looking up a lobby does not create it. The result is the live map, which Reconsider may change
// or erase.
const std::map<std::uint64_t, RoomServer::Room*>& RoomServer::OffersIn(
    std::string_view lobby) const {
  static const std::map<std::uint64_t, Room*> kNone;
  const auto found = offers.find(lobby);
  return found == offers.end() ? kNone : found->second;
}

void RoomServer::Refuse(const Client& client, Op op, Result why) {
  endpoint->Send(client.peer, Packet(op, {{"result", static_cast<int>(why)}}));
}

void RoomServer::Tell(const Room& room, const std::string& packet) {
  for (const auto& [actor, peer] : room.members) endpoint->Send(peer, packet);
}

// Does nothing for an unknown peer, so a disconnect reported after SendAway is harmless. Leave
// must come first, while the client's record still exists.
void RoomServer::Forget(Peer peer) {
  const auto found = clients.find(peer);
  if (found == clients.end()) return;
  if (found->second.room) Leave(found->second);
  if (--byAddress[found->second.host] == 0) byAddress.erase(found->second.host);
  clients.erase(found);
  byPeer[peer] = nullptr;
}

void RoomServer::SendAway(Peer peer, Farewell why) {
  // Indexed by the value of Farewell, so the texts must keep that enum's order.
  constexpr std::array kReasons{"timed out", "closed", "full", "wrong version", "bad packet"};
  Log(Said::SentAway, "Sent " + endpoint->AddressOf(peer).Text() + " away (" +
                          kReasons.at(static_cast<std::size_t>(why)) + ")");
  endpoint->Drop(peer, why);
  // Forgetting at once, without waiting for the disconnect callback, lets the loop in
  // KeepPlacesFree see the count fall.
  Forget(peer);
}

void RoomServer::Housekeep() {
  const std::uint32_t now = NetworkMilliseconds();
  if (now - lastHousekeeping < 1000) return;
  lastHousekeeping = now;
  SumUpLog();
  // Peers are collected first, since SendAway erases from `clients` and would upset the loop over
  // it.
  std::vector<Peer> idle;
  for (auto& [peer, client] : clients) {
    const std::optional<std::uint32_t> idleness = Idleness(client, now);
    const std::uint32_t patience =
        client.greeted ? options.idleMilliseconds : options.greetingMilliseconds;
    if (idleness && *idleness > patience) idle.push_back(peer);
  }
  for (const Peer peer : idle) SendAway(peer, Farewell::TimedOut);
}

std::optional<std::uint32_t> RoomServer::Idleness(const Client& client, std::uint32_t now) const {
  if (!client.greeted) return now - client.connectedAt;
  if (!client.room) return now - client.idleSince;
  if (client.room->OnOffer()) return std::nullopt;
  // The smaller span runs from the later event: for a client that entered 50 s ago in a room where
  // something was said 5 s ago, it is 5 s.
  return std::min(now - client.idleSince, now - client.room->lastSaid);
}

void RoomServer::KeepPlacesFree() {
  // Of the idle, those of the address that has most go first, so that a stranger with many places
  // gives up its own, and of those the one that has been idle longest.
  const int spare = options.mostClients / kSpareShare;
  while (spare > 0 && ClientCount() > options.mostClients - spare) {
    const std::uint32_t now = NetworkMilliseconds();
    std::optional<std::pair<int, std::uint32_t>> worst;
    Peer idlest = 0;
    for (const auto& [peer, client] : clients) {
      const std::optional<std::uint32_t> idleness = Idleness(client, now);
      if (!idleness) continue;
      // Pairs compare by their first part first: a client idle for 1 s whose address has three
      // goes before one idle for 50 s whose address has two.
      if (const std::pair rank{*client.sharers, *idleness}; !worst || rank > *worst) {
        worst = rank;
        idlest = peer;
      }
    }
    if (!worst) break;
    SendAway(idlest, Farewell::TimedOut);
  }
  // The limit applies from 3970 clients of 4095. The exchange stores the new state and yields the
  // old, so the endpoint is told only when it changes.
  if (const bool nowCrowded = spare > 0 && ClientCount() > options.mostClients - 2 * spare;
      nowCrowded != std::exchange(crowded, nowCrowded)) {
    endpoint->LimitPeersPerAddress(crowded ? kMostPerAddressWhenCrowded
                                           : Endpoint::Options{}.mostPeersPerAddress);
  }
}

// Each kind has its own bucket, so a burst of one cannot silence another. The bucket is made on
// first use and kept by `try_emplace` after that.
void RoomServer::Log(Said kind, const std::string& line) {
  const std::uint32_t now = NetworkMilliseconds();
  LogKind& said =
      logKinds.try_emplace(kind, LogKind{{kMostLinesASecond * 60, kMostLinesAtOnce, now}})
          .first->second;
  if (said.lines.Admit(now)) {
    options.log(line);
  } else {
    ++said.unsaid;
    said.last = line;
  }
}

// Writes past the buckets, but Housekeep calls it at most once a second, so each kind adds no more
// than one line each time.
void RoomServer::SumUpLog() {
  for (auto& [kind, said] : logKinds) {
    if (said.unsaid == 0) continue;
    options.log("... and " + std::to_string(std::exchange(said.unsaid, 0)) +
                " more like it, the last: " + said.last);
  }
}

void RoomServer::AnnounceRoomCounts() {
  for (auto& [peer, client] : clients) {
    if (!client.greeted || client.room) continue;
    const auto count = static_cast<int>(OffersIn(client.lobby).size());
    // Only a count that differs from the last one told is sent. Clients in a room are skipped, and
    // catch up after leaving because Leave sets `offerChanged` through Reconsider.
    if (std::exchange(client.toldRoomCount, count) != count) {
      endpoint->Send(peer, Packet(Op::RoomCount, {{"count", count}}));
    }
  }
  // The counts are queued after the endpoint's poll, so without this they could wait for the next
  // one.
  endpoint->Flush();
}

}  // namespace wex
