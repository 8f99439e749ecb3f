#include <enet/enet.h>

#include <algorithm>
#include <csignal>
#include <set>

#include "hostile.h"
#include "rooms_fixture.h"
#include "support/process.h"

namespace wex::testing {
namespace {

using namespace platform;
using protocol::EventPacket;
using protocol::Op;
using protocol::Packet;
using protocol::Result;

const std::string kGreeting = Packet(
    Op::Hello,
    {{"app", settings::kRoomAppId}, {"version", settings::kVersion}, {"lobby", ""}, {"name", "x"}});
const std::string kNewRoom = Packet(
    Op::CreateRoom, {{"name", "x"}, {"size", 2}, {"visible", false}, {"properties", Table{}}});

/// Says whatever it is given as soon as it is connected.
class Rogue {
 public:
  Rogue(Address server, std::vector<std::string> script) : script(std::move(script)) {
    peer = endpoint->Connect(server).value_or(0);
  }
  /// Once the script has been said.
  void Say(const std::string& packet) { endpoint->Send(peer, packet); }
  void Poll() {
    endpoint->Poll({.connected =
                        [&](int peer) {
                          for (const auto& packet : script) endpoint->Send(peer, packet);
                          endpoint->Send(peer, Packet(Op::ListRooms,
                                                      {{"page", 0}, {"size", 1}, {"name", ""}}));
                        },
                    .received =
                        [&](int, std::string_view packet) {
                          tolerated = tolerated || packet[0] == static_cast<char>(Op::ListRooms);
                        },
                    .disconnected = [&](int, Farewell why) { farewell = why; }});
  }

  std::optional<Farewell> farewell;
  bool tolerated = false;

 private:
  std::vector<std::string> script;
  std::unique_ptr<Endpoint> endpoint = Endpoint::Open({.address = Address::Loopback(0)});
  int peer = 0;
};

TEST_F(Rooms, EventsStayInTheirRoomAndBearTheSendersNumber) {
  auto [host, joiner] = NewMatch();
  auto [otherHost, otherJoiner] = NewMatch();
  EXPECT_EQ(*ValueIn<int>(joiner.CurrentRoom()->options.properties, "LEVEL"), 3);

  const Table content{{"GAME_INFO", Table{{"Sc", INT32_MIN}, {"on", true}}}, {"Update", "hello"}};
  joiner.RaiseEvent(4, content);
  otherHost.RaiseEvent(6, {});
  ASSERT_TRUE(Settle(
      [&, h = &host, o = &otherJoiner] { return !h->events.empty() && !o->events.empty(); }));
  EXPECT_EQ(host.events[0].sender, joiner.localMember.actorNumber);
  EXPECT_TRUE(host.events[0].content == content);
  EXPECT_TRUE(joiner.events.empty() && otherHost.events.empty());
  EXPECT_EQ(host.events.size() + otherJoiner.events.size(), 2U);
}

TEST_F(Rooms, InALargerRoomEachEventReachesEveryOtherMemberOnce) {
  std::vector<Guest*> members{&NewGuest()};
  members[0]->RequestNewRoom("four", {.maxMembers = 4});
  Outcome(*members[0]);
  while (members.size() < 4) {
    members.push_back(&NewGuest());
    ASSERT_TRUE(members.back()->RequestRoom(members[0]->CurrentRoom()->id));
    ASSERT_EQ(Outcome(*members.back()), Result::Ok);
  }
  for (int round = 0; round < 3; ++round) {
    for (std::size_t index = 0; index < members.size(); ++index) {
      members[index]->RaiseEvent(1, {{"round", round}, {"from", static_cast<int>(index)}});
    }
  }
  ASSERT_TRUE(Settle([&] {
    return std::ranges::all_of(members, [](Guest* member) { return member->events.size() >= 9; });
  }));
  // And nothing more comes.
  int turns = 0;
  Settle([&] { return ++turns > 200; });
  for (Guest* member : members) {
    std::multiset<int> senders;
    for (const auto& event : member->events) senders.insert(event.sender);
    std::multiset<int> others;
    for (Guest* other : members) {
      for (int round = 0; round < 3 && other != member; ++round) {
        others.insert(other->localMember.actorNumber);
      }
    }
    EXPECT_EQ(senders, others) << "member " << member->localMember.actorNumber;
  }
}

TEST_F(Rooms, NobodyGetsIntoARoomThatIsFullOrClosed) {
  const auto match = NewMatch();
  const int id = match.first.CurrentRoom()->id;
  Guest& third = NewGuest();
  third.RequestRoom(id);
  EXPECT_EQ(Outcome(third), Result::RoomFull);
  third.RequestRandomRoom(2);
  EXPECT_EQ(Outcome(third), Result::NoSuchRoom);

  match.second.RequestLeave();
  ASSERT_TRUE(Settle([&] { return third.RoomCount() == 1; }));
  match.first.SetRoomAccess(false, false);
  ASSERT_TRUE(Settle([&] { return third.RoomCount() == 0; }));
  third.RequestRoom(id);
  EXPECT_EQ(Outcome(third), Result::RoomClosed);

  match.first.Disconnect();
  EXPECT_TRUE(Settle([&] { return server->RoomCount() == 0; }));
}

TEST_F(Rooms, OnlyTheCreatorOpensOrClosesARoomAndOnceItHasGoneTheRoomStaysClosed) {
  Guest& host = NewGuest();
  host.RequestNewRoom("x", {.maxMembers = 4});
  Outcome(host);
  const std::string join = Packet(Op::JoinRoom, {{"id", host.CurrentRoom()->id}});
  const std::string hide = Packet(Op::SetRoom, {{"open", false}, {"visible", false}});
  Rogue meddler(server->LocalAddress(), {kGreeting, join, hide});
  alsoPump = [&] { meddler.Poll(); };
  ASSERT_TRUE(Settle([&] { return meddler.farewell || meddler.tolerated; }));
  EXPECT_EQ(meddler.farewell, Farewell::BadPacket);

  Guest& stranger = NewGuest();
  EXPECT_TRUE(Settle([&] { return stranger.RoomCount() == 1; })) << "the room is still on offer";
  Guest& member = NewGuest();
  member.RequestRoom(host.CurrentRoom()->id);
  ASSERT_EQ(Outcome(member), Result::Ok);
  Rogue leftBehind(server->LocalAddress(), {kGreeting, join});
  alsoPump = [&] { leftBehind.Poll(); };
  ASSERT_TRUE(Settle([&] { return leftBehind.tolerated; }));

  const int id = host.CurrentRoom()->id;
  host.RequestLeave();
  ASSERT_TRUE(Settle([&] { return member.CurrentRoom()->members.size() == 2; }));
  EXPECT_FALSE(member.SetRoomAccess(true, true));
  leftBehind.Say(Packet(Op::SetRoom, {{"open", true}, {"visible", true}}));
  ASSERT_TRUE(Settle([&] { return leftBehind.farewell.has_value(); }));
  EXPECT_EQ(leftBehind.farewell, Farewell::BadPacket);
  stranger.RequestRoom(id);
  EXPECT_EQ(Outcome(stranger), Result::RoomClosed);
  EXPECT_TRUE(Settle([&] { return stranger.RoomCount() == 0; }));
}

TEST_F(Rooms, ARoomOutlivesAnyNumberOfComingsAndGoings) {
  Guest& host = NewGuest();
  host.RequestNewRoom("x", {});
  Outcome(host);
  Guest& stranger = NewGuest();
  std::set<int> actors;
  for (int visit = 0; visit < 300; ++visit) {
    ASSERT_TRUE(stranger.RequestRoom(host.CurrentRoom()->id));
    ASSERT_EQ(Outcome(stranger), Result::Ok) << "visit " << visit;
    actors.insert(stranger.localMember.actorNumber);
    stranger.RequestLeave();
    ASSERT_TRUE(Settle([&] { return stranger.IsConnectedAndReady(); }));
  }
  EXPECT_EQ(actors, std::set{2}) << "a number is free again once its member has left";
  EXPECT_TRUE(Settle([&] { return host.CurrentRoom()->members.size() == 1; }));
  // Room counts are told a few times a second, so the last may still be on its way.
  EXPECT_TRUE(Settle([&] { return stranger.RoomCount() == 1; }));
}

TEST_F(Rooms, NobodyFindsAHiddenRoomByGuessingItsNumber) {
  Guest& host = NewGuest();
  std::set<int> ids;
  for (int room = 0; room < 20; ++room) {
    host.RequestNewRoom("hidden", {.visible = false});
    Outcome(host);
    ids.insert(host.CurrentRoom()->id);
    host.RequestLeave();
    ASSERT_TRUE(Settle([&] { return host.IsConnectedAndReady(); }));
  }
  host.RequestNewRoom("hidden", {.visible = false});
  Outcome(host);
  EXPECT_GT(*ids.begin(), 0);
  EXPECT_GT(*ids.rbegin() - *ids.begin(), 1 << 20) << "numbers that count up can be guessed";

  Guest& stranger = NewGuest();
  for (int guess = 1; guess <= 100; ++guess) {
    stranger.RequestRoom(guess);
    ASSERT_EQ(Outcome(stranger), Result::NoSuchRoom) << guess;
  }
}

TEST_F(Rooms, WhoeverHasWaitedLongestIsJoinedAndListedFirst) {
  std::vector<int> ids;
  for (int host = 0; host < 5; ++host) {
    Guest& guest = NewGuest();
    guest.RequestNewRoom("x", {});
    Outcome(guest);
    ids.push_back(guest.CurrentRoom()->id);
  }
  Guest& lister = NewGuest();
  lister.RequestRoomList(1, 2, "");
  ASSERT_TRUE(Settle([&] { return lister.responses.back().operation == Op::ListRooms; }));
  std::set<int> listed;
  for (const RoomListing& room : lister.responses.back().rooms) listed.insert(room.id);
  EXPECT_EQ(listed, (std::set{ids[2], ids[3]})) << "the second page";

  for (const int id : ids) {
    Guest& joiner = NewGuest();
    joiner.RequestRandomRoom(2);
    ASSERT_EQ(Outcome(joiner), Result::Ok);
    EXPECT_EQ(joiner.CurrentRoom()->id, id);
  }
}

TEST_F(Rooms, AClientKeepsLookingUntilAServerIsThere) {
  server.reset();
  Guest& guest = *guests.emplace_back(std::make_unique<Guest>());
  guest.ConnectToRegion("eu");
  guest.Service();
  StartServer();
  EXPECT_TRUE(Settle([&] { return guest.State() == CONNECTED_TO_MASTER; }));
}

TEST_F(Rooms, TheProgramServesAndStopsCleanlyWhenTold) {
  EXPECT_EQ(Process::Run("wex-rooms", {"--help"}).End(0), 0);
  EXPECT_EQ(Process::Run("wex-rooms", {"--listen", "127.0.0.1", "--port", "70000"}).End(0), 2);
  const std::vector<std::string> where{"--listen", "127.0.0.1", "--port",
                                       std::to_string(config.network.roomPort)};
  EXPECT_EQ(Process::Run("wex-rooms", where).End(0), 1) << "the port is taken";

  server.reset();
  Process program = Process::Run("wex-rooms", where);
  const auto match = NewMatch();
  EXPECT_EQ(program.End(SIGTERM), 0);
  ASSERT_TRUE(Settle([&] { return !match.first.IsConnected(); }));
  EXPECT_EQ(match.first.Cause(), DisconnectCause::ClosedByServer);
}

TEST_F(Rooms, AnotherVersionOrApplicationIsTurnedAway) {
  std::vector<std::string> log;
  server.reset();
  server = StartRoomServer(config.network.roomPort,
                           {.log = [&](const std::string& line) { log.push_back(line); }});
  for (const auto& [version, appId] :
       {std::pair{"0.0", settings::kRoomAppId}, {settings::kVersion, "another game"}}) {
    Guest& guest = *guests.emplace_back(std::make_unique<Guest>(version, appId));
    guest.Connect();
    ASSERT_TRUE(Settle([&] { return guest.State() == DISCONNECTED; })) << appId;
    EXPECT_EQ(guest.Cause(), DisconnectCause::WrongVersion) << appId;
  }
  ASSERT_EQ(log.size(), 2U) << "each is sent away once";
  for (const std::string& line : log) EXPECT_NE(line.find("(wrong version)"), line.npos) << line;
}

TEST_F(Rooms, WhoIsWhereNobodyCanComeAndNothingIsSaidIsLetGoInTime) {
  StartServer({.greetingMilliseconds = kPatientMilliseconds,
               .idleMilliseconds = 2000,
               .timeoutMilliseconds = kPatientMilliseconds});
  const RoomOptions hidden{.visible = false};
  Guest& roomless = NewGuest();
  Guest& aloneHidden = NewGuest();
  aloneHidden.RequestNewRoom("Room_hidden", hidden);
  Guest& aloneClosed = NewGuest();
  aloneClosed.RequestNewRoom("Room_closed", {});
  Outcome(aloneClosed);
  aloneClosed.SetRoomAccess(false, true);
  Guest& silentHost = NewGuest();
  silentHost.RequestNewRoom("Room_silent", hidden);
  Outcome(silentHost);
  Guest& silentGuest = NewGuest();
  silentGuest.RequestRoom(silentHost.CurrentRoom()->id);
  Outcome(silentGuest);
  const std::vector<const Guest*> idle{&roomless, &aloneHidden, &aloneClosed, &silentHost,
                                       &silentGuest};

  Guest& waiting = NewGuest();
  waiting.RequestNewRoom("Room_open", {.maxMembers = 3});
  const auto [host, joiner] = NewMatch();
  alsoPump = [&] { host.RaiseEvent(4, {}); };
  ASSERT_TRUE(Settle([&] {
    return std::ranges::all_of(idle,
                               [](const Guest* guest) { return guest->State() == DISCONNECTED; });
  }));
  for (const Guest* guest : idle) EXPECT_EQ(guest->Cause(), DisconnectCause::TimedOut);
  EXPECT_TRUE(waiting.IsConnectedAndReady()) << "who can be found stays";
  EXPECT_TRUE(host.IsConnectedAndReady()) << "and so do those who talk";
  EXPECT_TRUE(joiner.IsConnectedAndReady());
}

TEST_F(Rooms, ASteadySenderAtTheLimitIsNotCountedOverItWhenTheServerLags) {
  Crowd sender(server->LocalAddress(), 1);
  const auto pump = [&] {
    server->Poll();
    sender.Poll();
  };
  ASSERT_TRUE(Settle([&] {
    sender.Poll();
    return sender.connected == 1;
  }));
  sender.Greet(0);
  ASSERT_TRUE(Settle([&] {
    sender.Poll();
    return sender.AllAnswered(Op::Hello);
  }));
  // 1,900 a second for 3.5 s, to a server that looks for 100 ms of every 700.
  const std::string ask = Packet(Op::ListRooms, {{"page", 0}, {"size", 1}, {"name", ""}});
  const std::uint32_t start = NetworkMilliseconds();
  for (int sent = 0; NetworkMilliseconds() - start < 3500; std::this_thread::sleep_for(1ms)) {
    const std::uint32_t elapsed = NetworkMilliseconds() - start;
    for (; sent < static_cast<int>(elapsed) * 19 / 10; ++sent) sender.Send(0, ask);
    sender.endpoint->Flush();
    if (elapsed % 700 < 100) pump();
  }
  EXPECT_TRUE(Settle([&] {
    sender.Poll();
    return sender.lastAnswers[0][0] == static_cast<char>(Op::ListRooms);
  }));
  EXPECT_EQ(sender.ended, 0);
}

TEST_F(Rooms, AFloodAcrossTheTurnOfASecondIsCountedWhole) {
  server.reset();
  server = StartRoomServer(config.network.roomPort);
  server->Poll();
  // A count that starts anew each second would do so about now and every second after.
  const std::uint32_t start = NetworkMilliseconds();
  Crowd flooder(server->LocalAddress(), 1);
  const auto until = [&](std::uint32_t milliseconds) {
    Settle([&] {
      flooder.Poll();
      return NetworkMilliseconds() - start >= milliseconds || flooder.ended > 0;
    });
  };
  ASSERT_TRUE(Settle([&] {
    flooder.Poll();
    return flooder.connected == 1;
  }));
  flooder.Greet(0);
  ASSERT_TRUE(Settle([&] {
    flooder.Poll();
    return flooder.AllAnswered(Op::Hello);
  }));
  ASSERT_LT(NetworkMilliseconds() - start, 1900U);
  // 1,900 just before the turn and 1,900 just after it.
  const std::string ask = Packet(Op::ListRooms, {{"page", 0}, {"size", 1}, {"name", ""}});
  for (const std::uint32_t at : {1960U, 2040U}) {
    until(at);
    for (int n = 0; n < 1900; ++n) flooder.Send(0, ask);
    flooder.endpoint->Flush();
  }
  until(3000);
  EXPECT_EQ(flooder.ended, 1);
}

TEST_F(Rooms, TheLogSumsUpWhatComesTooOftenToTell) {
  std::vector<std::string> log;
  server.reset();
  server = StartRoomServer(config.network.roomPort,
                           {.log = [&](const std::string& line) { log.push_back(line); }});
  Crowd crowd(server->LocalAddress(), 20);
  ASSERT_TRUE(Settle([&] {
    crowd.Poll();
    return crowd.connected == crowd.Size();
  }));
  for (int member = 0; member < crowd.Size(); ++member) crowd.Greet(member);
  // Each opens and leaves a room as fast as the server answers, for 2 s.
  int rooms = 0;
  const std::uint32_t start = NetworkMilliseconds();
  Settle([&] {
    crowd.Poll();
    for (int member = 0; member < crowd.Size(); ++member) {
      const std::string& answer = crowd.lastAnswers[member];
      if (answer.empty()) continue;
      if (answer[0] == static_cast<char>(Op::Hello) ||
          answer[0] == static_cast<char>(Op::LeaveRoom)) {
        crowd.lastAnswers[member] = " ";
        crowd.Send(member, kNewRoom);
        ++rooms;
      } else if (answer[0] == static_cast<char>(Op::CreateRoom)) {
        crowd.lastAnswers[member] = " ";
        crowd.Send(member, Packet(Op::LeaveRoom));
      }
    }
    return NetworkMilliseconds() - start > 2000;
  });
  Settle([&] { return NetworkMilliseconds() - start > 3100; });
  EXPECT_GT(rooms, 200);
  EXPECT_EQ(crowd.ended, 0);
  // Two kinds, each a few at once and three a second, and a sum for each once a second.
  EXPECT_LE(log.size(), 2U * (5 + 3 * 3 + 3));
  EXPECT_TRUE(std::ranges::any_of(
      log, [](const std::string& line) { return line.find("more like it") != line.npos; }));
}

TEST_F(Rooms, ABadPacketCostsOnlyItsSenderTheConnection) {
  const auto match = NewMatch();
  std::string nested = "\x08\x01\x01";
  for (int depth = 0; depth < 300; ++depth) nested += "\x81\xa1k";
  const std::vector<std::string> scripts[] = {
      {kNewRoom},
      {kGreeting, kGreeting},
      {kGreeting, ""},
      {kGreeting, EventPacket(1, {})},
      {kGreeting, Packet(Op::LeaveRoom)},
      {kGreeting, Packet(Op::MemberLeft, {{"actor", 1}})},
      {kGreeting, Packet(Op::CreateRoom, {{"name", "a\nb"}, {"size", 2}})},
      {kGreeting, kNewRoom, kNewRoom},
      {kGreeting, kNewRoom, "\x08\x01\x01\x90"},
      {kGreeting, kNewRoom, nested + "\xc0"},
  };
  for (const auto& script : scripts) {
    Rogue rogue(server->LocalAddress(), script);
    alsoPump = [&] { rogue.Poll(); };
    ASSERT_TRUE(Settle([&] { return rogue.farewell || rogue.tolerated; }));
    EXPECT_EQ(rogue.farewell, Farewell::BadPacket) << "script " << &script - scripts;
  }
  // ENet itself lets packets of up to 4,800 bytes through.
  for (const std::size_t size : {kLargestPacket, 4 * kLargestPacket, std::size_t{100'000}}) {
    Giant giant(server->LocalAddress(), size);
    alsoPump = [&] { giant.Poll(); };
    ASSERT_TRUE(Settle([&] { return giant.farewell || giant.tolerated; }));
    EXPECT_EQ(giant.farewell, Farewell::BadPacket) << "a packet of over " << size << " bytes";
  }
  alsoPump = {};
  EXPECT_EQ(server->RoomCount(), 1);
  match.first.RaiseEvent(1, {});
  EXPECT_TRUE(Settle([&] { return !match.second.events.empty(); }));
}

TEST_F(Rooms, TheServerSurvivesMutatedPackets) {
  const auto match = NewMatch();
  std::mt19937 chance(1);
  const std::vector<std::string> honest{kGreeting,
                                        kNewRoom,
                                        EventPacket(4, {{"GAME_INFO", Table{{"Sc", 70000}}}}),
                                        Packet(Op::SetRoom, {{"open", true}, {"visible", true}}),
                                        Packet(Op::LeaveRoom),
                                        Packet(Op::JoinRoom, {{"id", 1}})};
  for (int round = 0; round < 400; ++round) {
    std::vector<std::string> script = honest;
    std::string& victim = script[chance() % script.size()];
    victim = MutatedPacket(victim, chance);
    Rogue rogue(server->LocalAddress(), script);
    alsoPump = [&] { rogue.Poll(); };
    ASSERT_TRUE(Settle([&] { return rogue.farewell || rogue.tolerated; }));
  }
  alsoPump = {};
  EXPECT_EQ(match.first.CurrentRoom()->members.size(), 2U);
  EXPECT_TRUE(match.first.events.empty());
}

TEST_F(Rooms, TheClientSurvivesAServerThatSendsMutatedPackets) {
  server.reset();
  const auto impostor = Endpoint::Open(
      {.address = Address::Loopback(config.network.roomPort), .listens = true, .mostPeers = 64});
  const std::vector<std::string> honest{
      Packet(Op::Hello),
      Packet(Op::RoomCount, {{"count", 1}}),
      Packet(Op::JoinRoom, {{"id", 1},
                            {"name", "r"},
                            {"size", 2},
                            {"visible", true},
                            {"actor", 2},
                            {"properties", Table{}},
                            {"members", Table{{"1", "a"}, {"2", "b"}}}}),
      Packet(Op::MemberJoined, {{"actor", 2}, {"name", "b"}}),
      EventPacket(1, {{"Update", "hello"}}),
      Packet(Op::ListRooms, {{"7", "r"}}),
      Packet(Op::MemberLeft, {{"actor", 1}})};
  std::mt19937 chance(2);
  alsoPump = [&] {
    impostor->Poll({.received = [&](int peer, std::string_view) {
      const std::size_t victim = chance() % honest.size();
      for (std::size_t i = 0; i < honest.size(); ++i) {
        impostor->Send(peer, i == victim ? MutatedPacket(honest[i], chance) : honest[i]);
      }
      impostor->Send(peer, "the end");
    }});
  };
  Guest& guest = *guests.emplace_back(std::make_unique<Guest>());
  guest.stateChanged = [&](RoomClientState) { guest.RequestRandomRoom(2); };
  for (int round = 0; round < 200; ++round) {
    guest.Connect();
    ASSERT_TRUE(Settle([&] { return guest.State() == DISCONNECTED; }));
    EXPECT_EQ(guest.Cause(), DisconnectCause::BadPacket);
  }
  EXPECT_FALSE(guest.events.empty()) << "some rounds get as far as the room";
}

TEST_F(Rooms, AMemberWhoseNumberIsNotAWholeNumberIsABadPacket) {
  server.reset();
  const auto impostor = Endpoint::Open(
      {.address = Address::Loopback(config.network.roomPort), .listens = true, .mostPeers = 4});
  alsoPump = [&] {
    impostor->Poll({.received = [&](int peer, std::string_view) {
      impostor->Send(peer, Packet(Op::Hello));
      impostor->Send(peer, Packet(Op::JoinRoom, {{"id", 1},
                                                 {"name", "r"},
                                                 {"size", 2},
                                                 {"visible", true},
                                                 {"actor", 1},
                                                 {"properties", Table{}},
                                                 {"members", Table{{"1x", "a"}}}}));
    }});
  };
  Guest& guest = *guests.emplace_back(std::make_unique<Guest>());
  guest.stateChanged = [&](RoomClientState) { guest.RequestRandomRoom(2); };
  guest.Connect();
  ASSERT_TRUE(Settle([&] { return guest.State() == DISCONNECTED || guest.CurrentRoom(); }));
  EXPECT_EQ(guest.Cause(), DisconnectCause::BadPacket);
}

TEST_F(Rooms, AFullServerSaysSoAndLetsTheClientInOnceThereIsAPlace) {
  server.reset();
  server = StartRoomServer(config.network.roomPort, {.mostClients = 1});
  auto first = std::make_unique<Guest>();
  first->Connect();
  ASSERT_TRUE(Settle([&] {
    first->Service();
    return first->State() == CONNECTED_TO_MASTER;
  }));
  Guest& second = *guests.emplace_back(std::make_unique<Guest>());
  second.Connect();
  EXPECT_TRUE(Settle([&] {
    first->Service();
    return second.ServerFull();
  }));
  first.reset();
  EXPECT_TRUE(Settle([&] { return second.State() == CONNECTED_TO_MASTER; }));
  EXPECT_FALSE(second.ServerFull());
}

TEST_F(Rooms, AServerThatNeverAnswersTheGreetingIsGivenUp) {
  server.reset();
  config.network.greetingMilliseconds = 1000;
  Restart();
  const auto mute = Endpoint::Open(
      {.address = Address::Loopback(config.network.roomPort), .listens = true, .mostPeers = 4});
  alsoPump = [&] { mute->Poll({}); };
  Guest& guest = *guests.emplace_back(std::make_unique<Guest>());
  guest.Connect();
  ASSERT_TRUE(Settle([&] { return guest.State() == CONNECTING_TO_MASTER; }));
  EXPECT_TRUE(Settle([&] { return guest.State() == DISCONNECTED; }));
  EXPECT_EQ(guest.Cause(), DisconnectCause::TimedOut);
}

TEST_F(Rooms, AConnectionThatNeverSaysWhoItIsExpires) {
  // Long enough that the honest one greets in time on a busy machine.
  StartServer({.greetingMilliseconds = 3000, .timeoutMilliseconds = kPatientMilliseconds});
  const Guest& honest = NewGuest();
  const auto mute = Endpoint::Open({.address = Address::Loopback(0)});
  mute->Connect(server->LocalAddress());
  alsoPump = [&] { mute->Poll({}); };
  EXPECT_TRUE(Settle([&] { return !mute->Busy(); }));
  EXPECT_EQ(server->ClientCount(), 1);
  EXPECT_TRUE(honest.IsConnectedAndReady());
}

TEST_F(Rooms, LastWordsArriveInOrderThroughHeavyLossThoughTheirSenderIsGone) {
  LossyProxy proxy(config.network.roomPort, 0.3);
  alsoPump = [&] { proxy.Poll(); };
  const auto match = NewMatch("localhost:" + std::to_string(proxy.Port()));
  for (int n = 0; n < 200; ++n) {
    match.second.RaiseEvent(6, {{"n", n}});
    match.second.SendOutgoing();
  }
  guests.pop_back();
  ASSERT_TRUE(Settle([&] { return match.first.CurrentRoom()->members.size() == 1; }));
  ASSERT_EQ(match.first.events.size(), 200U);
  for (int n = 0; n < 200; ++n) EXPECT_EQ(*ValueIn<int>(match.first.events[n].content, "n"), n);
}

TEST_F(Rooms, APeerThatFallsFarBehindIsGivenUpAndItsPlaceServesAgain) {
  const auto host = Endpoint::Open({.address = Address::Loopback(0), .listens = true});
  for (int caller = 0; caller < 2; ++caller) {
    const auto guest = Endpoint::Open({.address = Address::Loopback(0)});
    guest->Connect(host->LocalAddress());
    bool linked = false;
    ASSERT_TRUE(Settle([&] {
      guest->Poll({});
      host->Poll({.connected = [&](Endpoint::Peer) { linked = true; }});
      return linked;
    }));

    int queued = 0;
    while (queued < 100'000 && host->Send(0, "unread")) ++queued;
    EXPECT_EQ(queued, 4096);
    host->Poll({.disconnected = [&](Endpoint::Peer, Farewell) { linked = false; }});
    EXPECT_FALSE(linked);
  }
}

TEST_F(Rooms, ALineThatFallsSilentIsGivenUpAtBothEnds) {
  // The game's own patience, which a busy machine's stalls do not use up before the line is cut.
  config.network.timeoutMilliseconds = NetworkConfig().timeoutMilliseconds;
  Restart();
  StartServer({.timeoutMilliseconds = config.network.timeoutMilliseconds});
  LossyProxy proxy(config.network.roomPort, 0);
  alsoPump = [&] { proxy.Poll(); };
  const auto match = NewMatch("localhost:" + std::to_string(proxy.Port()));
  proxy.loss = 1;
  ASSERT_TRUE(Settle([&] { return server->RoomCount() == 0 && !match.first.IsConnected(); }));
  EXPECT_EQ(match.first.Cause(), DisconnectCause::TimedOut);
}

}  // namespace
}  // namespace wex::testing
