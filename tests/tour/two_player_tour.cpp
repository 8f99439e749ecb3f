/*
 * Captures a two-player game from looking for a room to the fight, and then the lobby in two
 * languages. Steps that depend on the other side wait on a condition and stop the test if it is
 * not met, while fixed waits just let the screen settle before a picture.
 */
#include "services/dont_destroy.h"
#include "services/user_settings.h"
#include "support/duel.h"

namespace wex::testing {
namespace {

using TwoPlayerTour = Duel;

TEST_F(TwoPlayerTour, InARoom) {
  OpenStartDialog(1);
  RunFor(0.5s);
  Capture("two_players_looking");
  ASSERT_TRUE(SettleOn("HostButton"));
  Press("HostButton");
  ASSERT_TRUE(Settle([] { return Session().GetMPStatus() == RoomClientState::JOINED; }));
  RunFor(0.5s);
  Capture("two_players_waiting");
  // Leaves the first room, which was opened for its waiting picture, before hosting again with a
  // peer.
  Press("CancelHostButton");

  RoomPeer& peer = HostInRoom();
  ASSERT_TRUE(SettleIn(PLAYING));
  for (int kills = 0; kills < 12; ++kills) peer.Say(RoomEventCode::ADD_ZOMBIE, "ADD_ZOMBIE", false);
  peer.Say(RoomEventCode::ADD_ZOMBIE, "ADD_ZOMBIE", true);
  peer.Say(RoomEventCode::GAME_INFO, "GAME_INFO", StatusIn(PLAYING, 14).GetHashtable());
  // A count above zero shows that the peer's message has arrived, so the fight does not begin
  // ahead of it.
  ASSERT_TRUE(Settle([] { return Session().OpponentZombiesLeft > 0; }));
  RunFor(7s);
  PlayUntil([] { return Session().GetKillsInSpree() == 3; });
  RunFor(0.3s);
  Capture("two_players_fight");
}

TEST_F(TwoPlayerTour, TheLobby) {
  PrepareRun();
  for (const std::string language : {"gb", "d"}) {
    UserSettings::gamerChosenLanguage = language;
    DontDestroy::Instance->GetLanguageStrings(language);
    StartServer();
    OpenLobby();
    NewBeacon("127.0.0.1");
    ASSERT_TRUE(SettleOn("JoinLANBrownButton"));
    ASSERT_TRUE(Settle([] { return Lobby().MatchMakerConnected(); }));
    RunFor(0.5s);
    Capture("lobby_" + language);

    Press("CreateInternetBrownButton");
    ASSERT_TRUE(Settle([] { return Lobby().ServerActive(); }));
    RunFor(0.5s);
    Capture("lobby_waiting_" + language);

    // Destroying the server brings up the message panel that is waited for next, and lets the next
    // language start with a server of its own.
    server.reset();
    ASSERT_TRUE(SettleOn("LobbyInfoPanel"));
    RunFor(0.5s);
    Capture("lobby_message_" + language);
  }
}

}  // namespace
}  // namespace wex::testing
