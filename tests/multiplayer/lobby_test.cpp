#include <algorithm>

#include "multiplayer/lan_discovery.h"
#include "multiplayer/network_handler.h"
#include "platform/net/address.h"
#include "platform/scene/scene_loader.h"
#include "playfield/global_flock.h"
#include "playfield/property.h"
#include "services/dont_destroy.h"
#include "services/user_settings.h"
#include "support/duel.h"

namespace wex::testing {
namespace {

using namespace platform;
using NetworkState = LobbyManager::LobbyManagerNetworkState;

constexpr short kStatus = LobbyManager::MyMsgType::Score;

class LobbyRoad : public Duel {
 protected:
  /// Returns when the game has taken in all that the peer has said so far.
  void CatchUp(LinkPeer& peer) {
    peer.Say(kStatus, StatusIn(PLAYING, ++marks).Pack());
    ASSERT_TRUE(Settle([&] { return Session().OpponentZombiesLeft == marks; }));
  }

  LinkPeer& NewMatch(const std::string& name) {
    LinkPeer& host = NewLinkPeer();
    host.StartMatchMaker();
    host.CreateMatch(name, 2, true);
    EXPECT_TRUE(Settle([&] { return host.ServerActive(); }));
    return host;
  }

  void JoinOnLan() {
    SceneObject& beacon = NewBeacon("127.0.0.1");
    ASSERT_TRUE(SettleOn("JoinLANBrownButton"));
    DestroyNow(beacon);
    Press("JoinLANBrownButton");
  }

  /// A device that has connected to this game as it hosts.
  LinkPeer& Stranger() {
    LinkPeer& stranger = NewLinkPeer();
    stranger.StartClient();
    EXPECT_TRUE(Settle([&] { return stranger.linked; }));
    return stranger;
  }

  /// How often the host has lost a guest.
  int Unlinked() const { return Logged("LobbyManager::OnServerUnlinked, conn.address"); }

  /// The host still offers its game, and a guest who greets it plays.
  void ExpectStillOffered() {
    EXPECT_EQ(Lobby().currentLobbyNetworkState, NetworkState::LAN_HOSTING);
    EXPECT_TRUE(Lobby().Object().Get<LANDiscovery>()->Server());
    EXPECT_FALSE(Find("LobbyInfoPanel"));
    LinkPeer& guest = Stranger();
    guest.Say(LobbyManager::BEGIN_WEX, LinkMessage::Integer(4));
    ASSERT_TRUE(SettleIn(COUNTING));
    EXPECT_EQ(guest.Heard(LobbyManager::BEGIN_CLIENT_WEX), 1);
  }

  void ExpectIdle() {
    RunFrames(2);
    EXPECT_EQ(Lobby().currentLobbyNetworkState, NetworkState::UNKNOWN);
    EXPECT_FALSE(Lobby().ServerActive() || Lobby().ClientActive());
    for (const char* button :
         {"CreateInternetBrownButton", "CreateLANBrownButton", "GoBackBrownButton"}) {
      EXPECT_TRUE(ReachablePoint(Find(button))) << button;
    }
  }

  /// Waits for the message with that heading, closes it, and expects to be able to go on.
  void ExpectComplaint(const char* headingKey, const std::string& detail = {}) {
    ASSERT_TRUE(Settle([&] { return TextOf("LobbyInfoHeading") == Translate(headingKey); }));
    if (!detail.empty()) {
      EXPECT_EQ(TextOf("LobbyInfoText"), detail);
    }
    Press("LobbyInfoButton");
    ExpectIdle();
  }

  int marks = 1000;
};

TEST_F(LobbyRoad, TheHostStartsOnceAndPlaysAsInARoom) {
  OpenLobby(2);
  LinkPeer& peer = HostOnLan();
  ASSERT_TRUE(SettleIn(PLAYING));
  EXPECT_EQ(peer.messages.at(0).id, LobbyManager::BEGIN_CLIENT_WEX);
  EXPECT_EQ(peer.messages.at(0).ReadInteger(), 2);
  EXPECT_FALSE(FindAllOfType<Property>().empty());
  EXPECT_FALSE(Lobby().Object().Get<LANDiscovery>()->Server());

  PlayUntil([] { return Session().GetGameInfo()->ZombiesKilled == 1; });
  Session().AddZombie(true);
  EXPECT_TRUE(Settle([&] { return peer.Heard(1004) == 1 && peer.Heard(1005) == 1; }));
  EXPECT_GT(peer.Heard(kStatus), 0);

  GlobalFlock& flock = *GlobalFlock::Instance;
  const auto due = [&] { return flock.numberOfZombies + flock.GetZombiesLeft(flock.kZombieLives); };
  const int before = due();
  peer.Say(1004, LinkMessage::Integer(1004));
  peer.Say(1002, LinkMessage::Integer(0));
  peer.Say(1003, LinkMessage::Integer(0));
  CatchUp(peer);
  EXPECT_EQ(due(), before + 2);
  EXPECT_EQ(Session().GetGameState(), PLAYING);
  EXPECT_EQ(DontDestroy::Instance->CurrentGameLevel, 2);

  Press("PauseButton");
  Press("PauseQuitButton");
  Press("AreYouSureQuitButton");
  ASSERT_TRUE(Settle([&] { return !peer.linked && ActiveSceneName() == "MainMenu"; }));
  EXPECT_EQ(GameInfo::Unpack(peer.messages.back().payload)->State,
            static_cast<int>(PLAYER_DROPPED_OUT));
  EXPECT_FALSE(LobbyManager::s_Singleton);
}

TEST_F(LobbyRoad, ARivalsZombiesComeNoFasterThanKillsCanSendThem) {
  OpenLobby();
  LinkPeer& peer = HostOnLan();
  ASSERT_TRUE(SettleIn(PLAYING));
  GlobalFlock& flock = *GlobalFlock::Instance;
  const auto due = [&] { return flock.numberOfZombies + flock.GetZombiesLeft(flock.kZombieLives); };
  const int before = due();
  const std::int64_t start = PacingGate::Milliseconds();
  constexpr int kFlood = 600;
  for (int sent = 0; sent < kFlood; ++sent) peer.Say(1004, LinkMessage::Integer(1004));
  CatchUp(peer);
  const std::int64_t seconds = (PacingGate::Milliseconds() - start) / 1000 + 1;
  const int taken = (due() - before) / 2;
  EXPECT_GE(taken, RivalZombieGate::kMostAtOnce);
  EXPECT_LE(taken, RivalZombieGate::kMostAtOnce + RivalZombieGate::kMostASecond * seconds);
  EXPECT_GT(Logged("Dropped a rival's two zombies"), 0);
  EXPECT_TRUE(peer.linked);
}

TEST_F(LobbyRoad, AGuestWhoLeavesDropsOutAndNobodyTakesTheSeat) {
  OpenLobby();
  HostOnLan().StopClient();
  ASSERT_TRUE(SettleIn(PLAYER_DROPPED_OUT));
  EXPECT_FALSE(DontDestroy::Instance->CurrentPlayersInfo->OwnLinkLost);
  LinkPeer& late = NewLinkPeer();
  late.StartClient();
  ASSERT_TRUE(Settle([&] { return late.linked || !LobbyManager::s_Singleton; }));
  late.Say(1002, LinkMessage::Integer(0));
  ASSERT_TRUE(Settle([&] { return !late.linked; }));
  EXPECT_EQ(late.Heard(1003), 0);
}

TEST_F(LobbyRoad, AGuestWhoLosesItsHostHasLostItsOwnLink) {
  OpenLobby();
  LinkPeer& host = NewLinkPeer();
  ASSERT_TRUE(host.StartHost());
  JoinOnLan();
  ASSERT_TRUE(Settle([&] { return host.Heard(1002) == 1; }));
  host.Say(1003, LinkMessage::Integer(1));
  ASSERT_TRUE(SettleIn(COUNTING));
  host.StopHost();
  ASSERT_TRUE(SettleIn(PLAYER_DROPPED_OUT));
  EXPECT_TRUE(DontDestroy::Instance->CurrentPlayersInfo->OwnLinkLost);
}

TEST_F(LobbyRoad, AStrangerWhoBreaksTheProtocolIsDroppedAndTheHostGoesOnOffering) {
  OpenLobby(2);
  Press("CreateLANBrownButton");
  const struct {
    short id;
    std::string payload;
  } messages[] = {
      {7, LinkMessage::Integer(7)},  // an id that the game does not know
      {LobbyManager::DIED, LinkMessage::Integer(LobbyManager::DIED)},
      {1002, "\x80"},                    // not a whole number
      {1002, LinkMessage::Integer(-1)},  // a level that the game does not have
      {1004, ""},
      {kStatus, "not a status"},
      {kStatus, StatusIn(LOST_PLAYER_DEAD).Pack()},  // a status before there is a match
  };
  for (const auto& [id, payload] : messages) {
    SCOPED_TRACE(id);
    LinkPeer& stranger = Stranger();
    stranger.Say(id, payload);
    ASSERT_TRUE(Settle([&] { return !stranger.linked; }));
  }
  const int unlinked = Unlinked();
  Stranger().StopClient();
  ASSERT_TRUE(Settle([&] { return Unlinked() > unlinked; }));
  LinkPeer& silent = Stranger();
  RunFor(21s);
  ASSERT_TRUE(Settle([&] { return !silent.linked; }));
  EXPECT_EQ(Session().GetGameState(), WAITING_FOR_OTHER_PLAYER);
}

TEST_F(LobbyRoad, AGuestWhoGoesBeforeTheStartLeavesTheHostInItsOpenLobby) {
  const struct {
    const char* what;
    std::function<void(LinkPeer&)> go;
  } ways[] = {
      {"leaves", [](LinkPeer& guest) { guest.StopClient(); }},
      {"breaks the protocol", [](LinkPeer& guest) { guest.Say(7, LinkMessage::Integer(7)); }},
      // Last, as the host turns away one that sat silent.
      {"says nothing", [this](LinkPeer& /*guest*/) { RunFor(21s); }},
  };
  OpenLobby();
  Press("CreateLANBrownButton");
  Stranger().StopClient();
  ASSERT_TRUE(Settle([&] { return Unlinked() == 1; }));
  EXPECT_TRUE(Settle([&] { return Lobby().showGUI; }));
  ExpectStillOffered();

  for (const auto& [what, go] : ways) {
    SCOPED_TRACE(what);
    OpenLobby();
    Press("CreateLANBrownButton");
    const int unlinked = Unlinked();
    go(Stranger());
    ASSERT_TRUE(Settle([&] { return Unlinked() > unlinked; }));
    RunFrames(2);
    EXPECT_TRUE(Lobby().showGUI);
    EXPECT_TRUE(ReachablePoint(Find("GoBackBrownButton")));
    ASSERT_TRUE(ReachablePoint(Find("CreateLANBrownButton")));
    EXPECT_EQ(TextOf("CreateLANBrownButton"), Translate("Cancel"));
    EXPECT_EQ(Lobby().currentLobbyNetworkState, NetworkState::LAN_HOSTING);
    Press("CreateLANBrownButton");
    ExpectIdle();
  }
}

TEST_F(LobbyRoad, AGuestWhoGoesBeforeTheStartLeavesTheMatchWaitingAsBefore) {
  OpenLobby();
  Press("CreateInternetBrownButton");
  ASSERT_TRUE(Settle([] { return Lobby().ServerActive(); }));
  LinkPeer& guest = NewLinkPeer();
  guest.StartMatchMaker();
  std::uint64_t match = 0;
  guest.ListMatches(0, 1, "", [&](bool, const std::string&, const std::vector<MatchInfo>& found) {
    if (!found.empty()) match = found.back().networkId;
  });
  ASSERT_TRUE(Settle([&] { return match != 0; }));
  guest.JoinMatch(match);
  ASSERT_TRUE(Settle([&] { return guest.linked; }));
  guest.StopClient();
  ASSERT_TRUE(Settle([&] { return Unlinked() == 1; }));
  ASSERT_TRUE(SettleOn("PopupCancelBrownButton"));
  EXPECT_EQ(Lobby().currentLobbyNetworkState, NetworkState::MATCH_MAKER_HOSTING);
  Press("PopupCancelBrownButton");
  ExpectIdle();
}

/// Connections from an address of loopback of its own, to the game as it hosts on the LAN.
class Caller {
 public:
  Caller(const std::string& host, int connections)
      : endpoint(Endpoint::Open({.address = *Address::Parse(host, 0), .mostPeers = connections})) {
    for (int n = 0; n < connections; ++n) Call();
  }
  void Call() {
    endpoint->Connect(Address::Loopback(Config().network.linkPort));
    endpoint->Flush();
  }
  /// Comes straight back whenever it is let go.
  void Poll() {
    endpoint->Poll({.connected = [&](Endpoint::Peer) { ++linked; },
                    .disconnected = [&](Endpoint::Peer, Farewell) { ++ended, Call(); }});
  }
  int linked = 0;
  int ended = 0;

 private:
  std::unique_ptr<Endpoint> endpoint;
};

TEST_F(LobbyRoad, NoStrangerKeepsTheGuestsPlace) {
  std::vector<std::unique_ptr<Caller>> callers;
  const struct {
    const char* what;
    std::function<void()> attack;
  } attacks[] = {
      {"requests that are never answered, 16 from each of two addresses, as many as each may have",
       [&] {
         // Never polled, so that they never answer.
         for (const char* host : {"127.0.9.2", "127.0.9.3"}) {
           callers.push_back(std::make_unique<Caller>(host, 20));
         }
       }},
      {"a link that says nothing and comes straight back when it is let go", [&] {
         Caller* silent = callers.emplace_back(std::make_unique<Caller>("127.0.9.1", 1)).get();
         ASSERT_TRUE(Settle([&] {
           silent->Poll();
           return silent->linked == 1;
         }));
         RunFor(21s);
         ASSERT_TRUE(Settle([&] {
           silent->Poll();
           return silent->ended >= 1 && silent->linked >= 2;
         }));
       }}};
  for (const auto& [what, attack] : attacks) {
    SCOPED_TRACE(what);
    OpenLobby();
    Press("CreateLANBrownButton");
    ASSERT_TRUE(Settle([] { return Lobby().ServerActive(); }));
    attack();
    ExpectStillOffered();
  }
}

TEST_F(LobbyRoad, AHostThatOffersALevelTheGameDoesNotHaveIsLeft) {
  OpenLobby(1);
  LinkPeer& host = NewLinkPeer();
  ASSERT_TRUE(host.StartHost());
  JoinOnLan();
  ASSERT_TRUE(Settle([&] { return host.Heard(1002) == 1; }));
  host.Say(1003, LinkMessage::Integer(-1));  // 0xFFFFFFFF on the wire
  ExpectComplaint("NoAnswer");
  EXPECT_FALSE(host.linked);
  EXPECT_EQ(DontDestroy::Instance->CurrentGameLevel, 1);
}

TEST_F(LobbyRoad, AThirdDeviceDoesNotDisturbTheMatch) {
  OpenLobby();
  LinkPeer& guest = HostOnLan();
  LinkPeer& third = NewLinkPeer();
  third.StartClient();
  ASSERT_TRUE(Settle([&] { return third.linked; }));
  third.Say(kStatus, StatusIn(LOST_PLAYER_DEAD).Pack());
  ASSERT_TRUE(Settle([&] { return !third.linked; }));
  CatchUp(guest);
  EXPECT_FALSE(GameLogic::IsOver(Session().GetGameState()));
}

TEST_F(LobbyRoad, AGuestWhoSpeaksAsAHostDoesNotChooseTheLevel) {
  OpenLobby(2);
  Press("CreateLANBrownButton");
  LinkPeer& guest = NewLinkPeer();
  guest.StartClient();
  ASSERT_TRUE(Settle([&] { return guest.linked; }));
  guest.Say(1003, LinkMessage::Integer(4));
  CatchUp(guest);
  EXPECT_EQ(DontDestroy::Instance->CurrentGameLevel, 2);
  EXPECT_FALSE(Lobby().Object().Get<LANDiscovery>()->Server());
}

TEST_F(LobbyRoad, AnIpV6BeaconIsNotReadAsANameAndAPort) {
  const NameLookUp lookUp("1:22::1", 1);
  EXPECT_TRUE(lookUp.Done());
  EXPECT_FALSE(lookUp.Result());
}

TEST_F(LobbyRoad, APortThatIsNotAWholeNumberInRangeIsRefused) {
  for (const char* name : {"127.0.0.1:99999", "127.0.0.1:1x", "127.0.0.1:", "127.0.0.1:-1",
                           "127.0.0.1:0", "127.0.0.1: 80"}) {
    const NameLookUp lookUp(name, 1);
    EXPECT_TRUE(lookUp.Done()) << name;
    EXPECT_FALSE(lookUp.Result()) << name;
    EXPECT_NE(lookUp.Error().find("not a number from 1 to 65535"), std::string::npos) << name;
  }
  const NameLookUp lookUp("127.0.0.1:65535", 1);
  ASSERT_TRUE(lookUp.Result());
  EXPECT_EQ(lookUp.Result()->port, 65535);
}

TEST_F(LobbyRoad, OnlyABeaconWithAnAddressIsFollowed) {
  OpenLobby();
  // It comes from 127.0.0.1, and the others name another device.
  for (const char* payload :
       {"example.org", "localhost", "127.0.0.1:22", "1.2.3.4 ", "127.0.0.2", "::1", "1:22::1"}) {
    SceneObject& beacon = NewBeacon(payload);
    ASSERT_TRUE(Settle([&] { return Lobby().Object().Get<LANDiscovery>()->Data == payload; }));
    DestroyNow(beacon);
    RunFrames(2);
    EXPECT_FALSE(Find("JoinLANBrownButton")) << payload;
  }

  // Having hosted for a while does not make it deaf.
  Press("CreateLANBrownButton");
  EXPECT_EQ(TextOf("CreateLANBrownButton"), Translate("Cancel"));
  Press("CreateLANBrownButton");
  ExpectIdle();
  LinkPeer& host = NewLinkPeer();
  ASSERT_TRUE(host.StartHost());
  JoinOnLan();
  ASSERT_TRUE(Settle([&] { return host.Heard(1002) == 1; }));
  host.Say(1003, LinkMessage::Integer(3));
  ASSERT_TRUE(SettleIn(COUNTING));
  EXPECT_EQ(DontDestroy::Instance->CurrentGameLevel, 3);
  host.Say(kStatus, StatusIn(LOST_PLAYER_DEAD).Pack());
  EXPECT_TRUE(SettleIn(WON));
}

TEST_F(LobbyRoad, AHostThatNoBeaconRenewsIsNoLongerOffered) {
  OpenLobby();
  SceneObject& beacon = NewBeacon("127.0.0.1");
  ASSERT_TRUE(SettleOn("JoinLANBrownButton"));
  RunFor(5s);
  EXPECT_TRUE(Find("JoinLANBrownButton")) << "renewed twice a second";
  DestroyNow(beacon);
  RunFor(3s);
  EXPECT_FALSE(Find("JoinLANBrownButton"));
  EXPECT_FALSE(Lobby().CanJoinOnLan());
  NewBeacon("127.0.0.1");
  EXPECT_TRUE(SettleOn("JoinLANBrownButton"));
}

TEST_F(LobbyRoad, WhatGoesWrongOnTheLanIsToldAndLeavesAWayOn) {
  OpenLobby();
  LinkPeer& host = NewLinkPeer();
  host.StartHost();
  Press("CreateLANBrownButton");
  ExpectComplaint("CannotHost");

  JoinOnLan();  // and the host never answers the greeting
  ASSERT_TRUE(Settle([&] { return host.Heard(1002) == 1; }));
  RunFor(21s);
  ExpectComplaint("NoAnswer");
  ASSERT_TRUE(Settle([&] { return !host.linked; }));

  LinkPeer& second = NewLinkPeer();
  second.StartClient();
  ASSERT_TRUE(Settle([&] { return host.linked; }));
  JoinOnLan();
  ExpectComplaint("MatchGone", "Cient error : 7");
  EXPECT_TRUE(second.linked);

  Lobby().OnClientFailed({}, 6);
  ExpectComplaint("NoAnswer", "Cient error : timeout");
  EXPECT_EQ(Session().GetGameState(), WAITING_FOR_OTHER_PLAYER);
}

TEST_F(LobbyRoad, QuickPlayJoinsTheLastMatchHoweverOftenItIsPressed) {
  OpenLobby();
  LinkPeer& one = NewMatch("one");
  LinkPeer& other = NewMatch("other");
  std::string lastListed;
  one.ListMatches(0, 12, "", [&](bool, const std::string&, const std::vector<MatchInfo>& matches) {
    lastListed = matches.back().name;
  });
  ASSERT_TRUE(Settle([&] { return !lastListed.empty(); }));
  LinkPeer& last = lastListed == "one" ? one : other;
  const LinkPeer& first = lastListed == "one" ? other : one;
  ASSERT_TRUE(SettleOn("QuickPlayBrownButton"));
  Press("QuickPlayBrownButton");
  Press("QuickPlayBrownButton");
  ASSERT_TRUE(Settle([&] { return last.Heard(1002) == 1; }));
  last.Say(1003, LinkMessage::Integer(0));
  ASSERT_TRUE(SettleIn(PLAYING));
  EXPECT_FALSE(first.linked);

  Lobby().OnClientLinked({});  // as when the host lets in a third
  Session().AddZombie(true);
  ASSERT_TRUE(Settle([&] { return last.Heard(1005) == 1; }));
  EXPECT_EQ(last.Heard(1002), 1);

  server.reset();
  EXPECT_TRUE(SettleIn(PLAYER_DROPPED_OUT));
  EXPECT_FALSE(Find("LobbyInfoPanel"));
}

TEST_F(LobbyRoad, WhatGoesWrongAtTheMatchmakerIsToldAndLeavesAWayOn) {
  OpenLobby();
  LinkPeer& host = NewMatch("brief");
  ASSERT_TRUE(SettleOn("QuickPlayBrownButton"));
  DestroyNow(host.Object());
  ASSERT_TRUE(Settle([&] { return server->RoomCount() == 0; }));
  Lobby().QuickPlayButtonClicked();  // just before the button would have turned grey
  ExpectComplaint("MatchGone");

  const auto create = [&] {
    Press("CreateInternetBrownButton");
    ASSERT_TRUE(Settle([] { return Lobby().ServerActive(); }));
  };
  create();
  EXPECT_EQ(Lobby().currentMatchName.size(), 10U);
  Press("PopupCancelBrownButton");
  ExpectIdle();
  EXPECT_TRUE(Settle([&] { return server->RoomCount() == 0; }));

  create();
  server.reset();
  ExpectComplaint("ServerLost");
  EXPECT_EQ(TextOf("InternetHint"), Translate("LookingForMatchmaker"));
  Lobby().QuickPlayButtonClicked();
  ExpectComplaint("NoServer");
  Press("CreateInternetBrownButton");
  ExpectComplaint("NoServer");
  Press("CreateInternetBrownButton");
  Press("LobbyInfoButton");
  ExpectIdle();

  StartServer();
  ASSERT_TRUE(Settle([] { return Lobby().MatchMakerConnected(); }));
  create();
}

TEST_F(LobbyRoad, GoingBackStopsHostingAndTheLobbyFollowsInItsOwnTime) {
  OpenLobby();
  Press("CreateLANBrownButton");
  Press("GoBackBrownButton");
  Lobby().HostButtonClicked();
  EXPECT_FALSE(Lobby().ServerActive());
  ArriveInMenu();
  RunFor(3s);
  EXPECT_FALSE(LobbyManager::s_Singleton);
}

TEST_F(LobbyRoad, MutatedMessagesDoNoHarm) {
  OpenLobby();
  Press("CreateLANBrownButton");
  const std::string samples[] = {StatusIn(PLAYING, -1).Pack(), LinkMessage::Integer(1004)};
  const short ids[] = {48, 48, 1002, 1003, 1004, 1005};
  std::mt19937 chance(1);
  for (int sent = 0; sent < 40; ++sent) {
    const short id = ids[chance() % std::size(ids)];
    const LinkMessage message{id, MutatedPacket(samples[chance() % 2], chance)};
    // A greeting that is sound would begin the game, and a sound result would end it.
    if ((id == 1002 || id == 1003) && message.ReadInteger()) continue;
    const auto status = GameInfo::Unpack(message.payload);
    if (status && GameLogic::IsOver(static_cast<GameLogic::GameState>(status->State))) continue;
    const int unlinked = Unlinked();
    LinkPeer& stranger = Stranger();
    stranger.Say(id, message.payload);
    stranger.Say(kStatus, StatusIn(PLAYING, ++marks).Pack());
    ASSERT_TRUE(Settle([&] { return !stranger.linked || Session().OpponentZombiesLeft == marks; }));
    stranger.StopClient();
    ASSERT_TRUE(Settle([&] { return Unlinked() > unlinked; }));
    DestroyNow(stranger.Object());
  }
  EXPECT_EQ(Session().GetGameState(), WAITING_FOR_OTHER_PLAYER);
  ExpectStillOffered();
}

TEST_F(LobbyRoad, WhatArrivesBeforeTheSessionIsBoundIsAppliedAtTheStart) {
  OpenStartDialog(0);
  auto& handler = Session().Object().Add<NetworkHandler>();
  handler.SetGameLevel(2);
  handler.SetGameState(COUNTING);
  EXPECT_EQ(Session().GetGameState(), WAITING_FOR_OTHER_PLAYER);
  RunFrames(2);
  EXPECT_EQ(Session().GetGameState(), COUNTING);
  EXPECT_EQ(DontDestroy::Instance->CurrentGameLevel, 2);
}

TEST_F(LobbyRoad, EveryTextIsLegibleInEveryLanguage) {
  PrepareRun();
  server.reset();
  for (const char* language : {"gb", "us", "d"}) {
    UserSettings::gamerChosenLanguage = language;
    DontDestroy::Instance->GetLanguageStrings(language);
    OpenStartDialog();
    ExpectLegibleTexts("start dialog");
    Press("LanButton");
    RunFrames(3);
    ExpectLegibleTexts("lobby");
    Press("CreateLANBrownButton");
    RunFrames(2);
    ExpectLegibleTexts("hosting");
  }
}

}  // namespace
}  // namespace wex::testing
