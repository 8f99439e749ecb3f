#pragma once

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "platform/net/endpoint.h"
#include "platform/net/protocol.h"
#include "platform/net/token_bucket.h"

namespace wex {

/// Name server, master, rooms and matchmaker in one. It keeps everything in memory.
class RoomServer {
 public:
  struct Options {
    platform::Address address;
    std::string appId;
    std::string version;
    /// A connection that has not said who it is by then is dropped.
    std::uint32_t greetingMilliseconds = 10'000;
    /// And one that has been in no room for so long, or in a room that nobody else can join and
    /// where nothing is said, so that idle connections cannot take every place.
    std::uint32_t idleMilliseconds = 60'000;
    /// As many as ENet can tell apart.
    int mostClients = 4095;
    std::uint32_t timeoutMilliseconds = platform::NetworkConfig().timeoutMilliseconds;
    std::function<void(const std::string&)> log = [](const std::string&) {};
  };

  /// None when it cannot listen at the address.
  static std::unique_ptr<RoomServer> Start(Options options);

  platform::Address LocalAddress() const { return endpoint->LocalAddress(); }
  int RoomCount() const { return static_cast<int>(rooms.size()); }
  int ClientCount() const { return static_cast<int>(clients.size()); }

  /// Handles what has come in, as much as one poll of the endpoint reads: true when more may be
  /// waiting.
  bool Poll();
  /// Returns when something has come in, or after that time.
  void Wait(std::uint32_t milliseconds) { endpoint->Wait(milliseconds); }

 private:
  using Peer = platform::Endpoint::Peer;
  using Op = platform::protocol::Op;
  using Table = platform::Table;

  /// A room's members by actor number, lowest first. A room holds a few at most, so they stand in
  /// the room itself, where each event that is passed on finds them without another look-up.
  class Members {
   public:
    using Member = std::pair<int, Peer>;
    bool contains(int actor) const {
      const Member* found = Find(actor);
      return found != end() && found->first == actor;
    }
    /// Into a room that is not full.
    void insert(int actor, Peer peer) {
      Member* at = members.data() + (Find(actor) - begin());
      std::move_backward(at, members.data() + count, members.data() + count + 1);
      *at = {actor, peer};
      ++count;
    }
    void erase(int actor) {
      if (!contains(actor)) return;
      Member* at = members.data() + (Find(actor) - begin());
      std::move(at + 1, members.data() + count, at);
      --count;
    }
    bool empty() const { return count == 0; }
    std::size_t size() const { return count; }
    const Member* begin() const { return members.data(); }
    const Member* end() const { return members.data() + count; }

   private:
    const Member* Find(int actor) const {
      return std::ranges::lower_bound(begin(), end(), actor, {}, &Member::first);
    }
    std::array<Member, platform::protocol::kMostMembers> members{};
    std::size_t count = 0;
  };

  struct Room {
    int id = 0;
    /// Rooms count up in the order of their opening; their ids are drawn at random.
    std::uint64_t opening = 0;
    std::string lobby;
    std::string name;
    int size = 0;
    bool visible = true;
    Table properties;
    bool open = true;
    Members members;
    /// When somebody last came in, or said something that somebody heard.
    std::uint32_t lastSaid = 0;
    /// Events of its creator that somebody heard.
    std::uint64_t creatorsWords = 0;
    /// The addresses of guests who left it without a word from its creator, the latest last: it is
    /// not handed to them at random again.
    std::vector<std::uint32_t> passedOver;

    bool Full() const { return std::ssize(members) >= size; }
    bool OnOffer() const { return open && visible && !Full(); }
  };

  struct Client {
    Client(Peer peer, std::uint32_t now);

    // What each of its packets needs comes first, together.
    Peer peer = 0;
    int actor = 0;
    Room* room = nullptr;
    platform::TokenBucket packets;
    std::uint32_t connectedAt = 0;
    /// Since it greeted, or last entered or left a room.
    std::uint32_t idleSince = 0;
    /// The host part of its address, and how many clients that has, itself included.
    std::uint32_t host = 0;
    const int* sharers = nullptr;
    bool greeted = false;
    /// Its room's `creatorsWords` when it came in.
    std::uint64_t wordsHeardBefore = 0;
    std::string lobby;
    std::string nickname;
    int toldRoomCount = 0;
  };

  /// Lines of one kind are logged a few a second at most, and those that are left out are counted.
  struct LogKind {
    platform::TokenBucket lines;
    int unsaid = 0;
    std::string last;
  };
  enum class Said { RoomOpened, RoomClosed, SentAway };

  RoomServer(Options options, std::unique_ptr<platform::Endpoint> endpoint);

  /// None for a packet that is taken, else why its sender is sent away.
  std::optional<platform::Farewell> Handle(Client& client, std::string_view packet);
  std::optional<platform::Farewell> Greet(Client& client, const Table& body);
  // Each is false for a packet that is malformed or out of turn.
  bool HandleGreeted(Client& client, Op op, const Table& body);
  bool CreateRoom(Client& client, const Table& body);
  bool JoinRandomRoom(Client& client, const Table& body);
  bool JoinRoom(Client& client, const Table& body);
  bool ListRooms(const Client& client, const Table& body);
  bool SetRoom(const Client& client, const Table& body);
  bool Relay(const Client& client, std::string_view packet);

  int NewRoomId();
  /// Puts a room on offer or takes it off, after whatever may have changed that.
  void Reconsider(Room& room);
  const std::map<std::uint64_t, Room*>& OffersIn(std::string_view lobby) const;
  void Enter(Client& client, Room& room, Op answer);
  void Leave(Client& client);
  void Refuse(const Client& client, Op op, platform::protocol::Result why);
  void Tell(const Room& room, const std::string& packet);
  void Forget(Peer peer);
  void SendAway(Peer peer, platform::Farewell why);
  /// How long a client has been where nobody can come to it and nothing is said; none while it
  /// waits in a room that others can find.
  std::optional<std::uint32_t> Idleness(const Client& client, std::uint32_t now) const;
  void Housekeep();
  /// Lets idle clients go as others come, so that a newcomer finds a place.
  void KeepPlacesFree();
  void AnnounceRoomCounts();
  void Log(Said kind, const std::string& line);
  void SumUpLog();

  Options options;
  std::unique_ptr<platform::Endpoint> endpoint;
  std::map<Peer, Client> clients;
  /// The same by peer, since every packet must find its sender.
  std::vector<Client*> byPeer;
  /// Clients by the host part of their address.
  std::map<std::uint32_t, int> byAddress;
  /// When the poll under way began: what a packet needs to know of the time.
  std::uint32_t pollTime = 0;
  /// So few places are free that addresses with many get no more.
  bool crowded = false;
  std::map<int, Room> rooms;
  /// Those on offer, by lobby and in the order of their opening, so that a question about them
  /// walks no others.
  std::map<std::string, std::map<std::uint64_t, Room*>, std::less<>> offers;
  std::uint64_t openings = 0;
  /// A room that is not on offer can be joined only by who knows its id.
  std::random_device idSource;
  bool offerChanged = false;
  std::uint32_t lastHousekeeping = 0;
  std::uint32_t lastAnnouncement = 0;
  std::map<Said, LogKind> logKinds;
};

}  // namespace wex
