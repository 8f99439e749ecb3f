// What no shipped scene shows: the immediate-mode screens and the list of players.

#include "multiplayer/lan_discovery.h"
#include "multiplayer/legacy_lan_manager.h"
#include "multiplayer/lobby_layout.h"
#include "platform/graphics/sprite.h"
#include "services/dont_destroy.h"
#include "support/duel.h"

namespace wex::testing {
namespace {

using namespace platform;
using NetworkState = LobbyManager::LobbyManagerNetworkState;

// On the screen, from below, for a dialog of 1000 by 600 and buttons of 200 by 100.
constexpr Vec2 kInternetFirst{1060, 622};
constexpr Vec2 kInternetSecond{1310, 622};
constexpr Vec2 kLanFirst{1060, 447};
constexpr Vec2 kLanSecond{1310, 447};
constexpr Vec2 kGoBack{960, 320};
constexpr Vec2 kOk{1320, 320};

class OtherScreens : public Duel {
 protected:
  static void Dress(lobby_screen::Pictures& pictures) {
    pictures.multiplayerTexture = pictures.comingSoonTexture = std::make_shared<Texture>(1000, 600);
    pictures.quickPlayTexture = pictures.hostTexture = pictures.unhostTexture =
        pictures.joinTexture = pictures.leaveTexture = pictures.goBackTexture =
            pictures.okButtonTexture = std::make_shared<Texture>(200, 100);
  }

  LobbyManager& OpenImmediateLobby() {
    OpenStartDialog();
    SceneObject& object = CreateObject(LobbyManager::kObjectName);
    auto& lobby = object.Add<LobbyManager>();
    object.Add<LANDiscovery>();
    Dress(lobby.pictures);
    lobby.pictures.createTexture = lobby.pictures.hostTexture;
    RunFrames(2);
    return lobby;
  }

  LegacyLanManager& OpenLegacyManager() {
    OpenStartDialog(1);
    Find("HUDCanvas")->SetActive(false);
    auto& manager = CreateObject("Manager").Add<LegacyLanManager>();
    Dress(manager.pictures);
    RunFrames(2);
    return manager;
  }
};

TEST_F(OtherScreens, TheImmediateLobbyHostsAndJoinsOnTheLan) {
  LobbyManager& lobby = OpenImmediateLobby();
  TapScreen(kLanFirst);
  EXPECT_EQ(lobby.currentLobbyNetworkState, NetworkState::LAN_HOSTING);
  TapScreen(kLanFirst);
  EXPECT_FALSE(lobby.ServerActive());

  LinkPeer& host = NewLinkPeer();
  host.StartHost();
  NewBeacon("127.0.0.1");
  ASSERT_TRUE(Settle([&] { return lobby.CanJoinOnLan(); }));
  TapScreen(kLanSecond);
  EXPECT_TRUE(Settle([&] { return host.Heard(1002) == 1; }));
  EXPECT_FALSE(lobby.showGUI);
}

TEST_F(OtherScreens, TheImmediateLobbyCreatesAndJoinsMatches) {
  LobbyManager& creator = OpenImmediateLobby();
  TapScreen(kInternetFirst);
  EXPECT_TRUE(Settle([&] { return creator.ServerActive(); }));

  LobbyManager& joiner = OpenImmediateLobby();
  LinkPeer& host = NewLinkPeer();
  host.StartMatchMaker();
  host.CreateMatch("tea", 2, true);
  ASSERT_TRUE(Settle([&] { return host.ServerActive() && joiner.internetMatchesAvailable; }));
  TapScreen(kInternetSecond);
  EXPECT_TRUE(Settle([&] { return host.Heard(1002) == 1; }));
}

TEST_F(OtherScreens, ComingSoonHoldsBackGoBack) {
  LobbyManager& lobby = OpenImmediateLobby();
  lobby.comingSoon = true;
  RunFrames();
  TapScreen(kGoBack);
  EXPECT_EQ(lobby.currentLobbyState, LobbyManager::LobbyManagerState::DEFAULT);
  TapScreen(kOk);
  TapScreen(kGoBack);
  RunUntilScene("MainMenu");
}

TEST_F(OtherScreens, TheOlderManagerHostsAndKeepsItsOwnRules) {
  LegacyLanManager& manager = OpenLegacyManager();
  PressKey(Key::H);
  EXPECT_TRUE(manager.ServerActive());
  PressKey(Key::X);
  EXPECT_FALSE(manager.ServerActive());
  TapScreen(kLanFirst);

  LinkPeer& guest = NewLinkPeer();
  guest.StartClient();
  ASSERT_TRUE(Settle([&] { return guest.linked; }));
  guest.Say(1002, LinkMessage::Integer(1002));
  ASSERT_TRUE(SettleIn(PLAYING));
  EXPECT_EQ(guest.messages.at(0).ReadInteger(), 1003);

  guest.Say(48, StatusIn(WON).Pack());
  ASSERT_TRUE(Settle([] { return Session().oppositionGameInfo != nullptr; }));
  guest.StopClient();
  ASSERT_TRUE(Settle([&] { return !manager.ServerActive(); }));
  EXPECT_EQ(Session().GetGameState(), PLAYING);
}

TEST_F(OtherScreens, TheOlderManagerJoinsWithoutTakingTheLevel) {
  OpenLegacyManager();
  LinkPeer& host = NewLinkPeer();
  host.StartHost();
  TapScreen(kLanSecond);
  ASSERT_TRUE(Settle([&] { return host.Heard(1002) == 1; }));
  host.Say(1003, LinkMessage::Integer(1003));
  host.Say(48, StatusIn(LOST_PLAYER_DEAD).Pack());
  EXPECT_TRUE(SettleIn(WON));
  EXPECT_EQ(DontDestroy::Instance->CurrentGameLevel, 1);
}

TEST_F(OtherScreens, TheListOfPlayersCountsDownWhenAllAreReady) {
  LobbyManager& lobby = OpenImmediateLobby();
  lobby.layout.addPlayerButton = CreateObject("Add");
  lobby.layout.lobbyPlayer = {
      "Row", [](SceneObject& row) { row.Add<LobbyPlayer>().joinButton = row.AddChild("Join"); }};
  lobby.AddLocalPlayer();
  const Ref<LobbyPlayer> own = lobby.layout.lobbySlots.at(0);
  EXPECT_FALSE(own->joinButton->Active());
  EXPECT_FALSE(lobby.layout.addPlayerButton->Active());
  lobby.OnLobbyPlayerCreated({}, 0);
  EXPECT_TRUE(own->joinButton->Active());

  lobby.OnLobbyPlayersReady();
  RunFor(1.5s);
  EXPECT_EQ(own->countdown, 0);
  own->readyToBegin = true;
  lobby.OnLobbyPlayersReady();
  RunFor(1.5s);
  EXPECT_EQ(own->countdown, 3);

  lobby.RemovePlayer(own);
  EXPECT_TRUE(lobby.layout.addPlayerButton->Active());
}

}  // namespace
}  // namespace wex::testing
