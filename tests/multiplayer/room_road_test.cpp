#include <enet/enet.h>

#include <algorithm>
#include <climits>
#include <tuple>

#include "playfield/global_flock.h"
#include "playfield/player.h"
#include "playfield/property.h"
#include "playfield/veg.h"
#include "services/dont_destroy.h"
#include "services/sound_manager.h"
#include "support/duel.h"

namespace wex::testing {
namespace {

using namespace platform;
using Code = RoomEventCode;

class RoomRoad : public Duel {
 protected:
  /// Returns when the game has taken in all that the peer has said so far.
  void CatchUp(RoomPeer& peer) {
    const std::string mark = "mark " + std::to_string(++marks) + ".";
    peer.Say(Code::GOODBYE, "Update", mark);
    ASSERT_TRUE(Settle([&] { return Logged(mark) > 0; }));
  }

  void Report(RoomPeer& peer, const GameInfo& status) {
    peer.Say(Code::GAME_INFO, "GAME_INFO", status.GetHashtable());
    CatchUp(peer);
  }

  RoomPeer& Playing() {
    OpenStartDialog();
    RoomPeer& peer = HostInRoom();
    EXPECT_TRUE(SettleIn(PLAYING));
    return peer;
  }

  int marks = 0;
};

TEST_F(RoomRoad, TheHostOffersItsLevelAndHearsAGuestOfItsOwnNickname) {
  OpenStartDialog(3);
  const std::string nickname = Session().LocalMPPlayer()->LocalPlayer()->nickname;
  EXPECT_TRUE(nickname.starts_with("usr"));
  RoomPeer& peer = HostInRoom(nickname);

  const Room& room = *peer.CurrentRoom();
  EXPECT_TRUE(room.name.starts_with("Room_") && room.name.size() == 15) << room.name;
  EXPECT_EQ(*ValueIn<int>(room.options.properties, "LEVEL"), 3);
  EXPECT_FALSE(Session().LocalMPPlayer()->CurrentRoom()->open);
  EXPECT_FALSE(FindAllOfType<Property>().empty());
  EXPECT_FALSE(Find("MPDialog"));
}

TEST_F(RoomRoad, TheGuestTakesStockOfTheHostsLevel) {
  // A level that the game does not have is not taken.
  for (const auto& [own, hosts, taken] : {std::tuple{0, 4, 4}, {4, 0, 0}, {2, -1, 2}, {1, 5, 1}}) {
    roomPeers.clear();
    StartServer();
    OpenStartDialog(own);
    RoomPeer& peer = NewRoomPeer();
    peer.RequestNewRoom("Room_", {.properties = {{"LEVEL", hosts}}});
    ASSERT_TRUE(SettleOn("QuickMatchButton"));
    Press("QuickMatchButton");
    ASSERT_TRUE(Settle([&] { return peer.Heard(Code::HELLO) > 0; }));
    peer.Say(Code::HELLO, "Update", "HELLO from peer");
    ASSERT_TRUE(SettleIn(PLAYING));
    EXPECT_EQ(DontDestroy::Instance->CurrentGameLevel, taken);

    Session().MoveOrStayPut(false);
    for (const auto& tree : FindAllOfType<Veg>()) EXPECT_FALSE(tree->CanMove());
    for (const auto& building : FindAllOfType<Property>()) {
      EXPECT_EQ(Session().GetGameState(), PLAYING) << "a building still stands";
      Session().PropertyDestroyed(building->Object());
    }
    EXPECT_EQ(Session().GetGameState(), LOST_ALL_PROPERTIES_DESTROYED);
  }
}

TEST_F(RoomRoad, ZombiesAndCountsGoBothWaysAndALateHelloChangesNothing) {
  RoomPeer& peer = Playing();
  PlayUntil([] { return Session().GetGameInfo()->ZombiesKilled == 1; });
  EXPECT_TRUE(Settle([&] { return peer.Heard(Code::ADD_ZOMBIE) == 1; }));
  EXPECT_GT(peer.Heard(Code::GAME_INFO), 0);

  GlobalFlock& flock = *GlobalFlock::Instance;
  const auto due = [&] {
    return flock.numberOfZombies + flock.numberOfSuperZombies +
           flock.GetZombiesLeft(flock.kZombieLives);
  };
  const int before = due();
  peer.Say(Code::ADD_ZOMBIE, "ADD_ZOMBIE", false);
  peer.Say(Code::ADD_ZOMBIE, "ADD_ZOMBIE", 1);  // not a boolean
  peer.Say(Code::HELLO, "Update", "again");
  Report(peer, StatusIn(LEVEL_ENDED, 12));
  Report(peer, StatusIn(KEEP_ALIVE, 99));
  EXPECT_EQ(due(), before + 2);
  EXPECT_EQ(Session().GetGameState(), PLAYING);
  EXPECT_EQ(Session().OpponentZombiesLeft, 12);
  EXPECT_EQ(*Session().oppositionGameInfo, StatusIn(LEVEL_ENDED, 12));

  peer.Say(Code::ADD_ZOMBIE, "ADD_ZOMBIE", true);
  CatchUp(peer);
  EXPECT_GT(due(), before + 2);
}

/// Kills, each of which sends two zombies, and syringes, each of which sends a super zombie.
class RivalFlood : public RoomRoad, public ::testing::WithParamInterface<bool> {};

TEST_P(RivalFlood, ComesNoFasterThanAPlayerCanSendIt) {
  const bool super = GetParam();
  const int livesEach = super ? 5 : 2;
  const int atOnce = super ? RivalZombieGate::kMostSupersAtOnce : RivalZombieGate::kMostAtOnce;
  const int aMinute =
      super ? RivalZombieGate::kMostSupersAMinute : RivalZombieGate::kMostASecond * 60;
  RoomPeer& peer = Playing();
  GlobalFlock& flock = *GlobalFlock::Instance;
  // In lives, and those that wait for the pool count as much as those on the map.
  const auto due = [&] {
    return flock.numberOfZombies + 5 * flock.numberOfSuperZombies +
           flock.GetZombiesLeft(flock.kZombieLives);
  };
  const int before = due();
  const std::int64_t start = PacingGate::Milliseconds();
  constexpr int kFlood = 600;
  for (int sent = 0; sent < kFlood; ++sent) peer.Say(Code::ADD_ZOMBIE, "ADD_ZOMBIE", super);
  CatchUp(peer);
  const std::int64_t seconds = (PacingGate::Milliseconds() - start) / 1000 + 1;
  const int taken = (due() - before) / livesEach;
  EXPECT_GE(taken, atOnce);
  EXPECT_LE(taken, atOnce + aMinute * seconds / 60 + 1);
  EXPECT_GT(Logged(super ? "Dropped a rival's super zombie" : "Dropped a rival's two zombies"), 0);

  // At a player's pace they are taken again.
  RunFor(2s);
  const int later = due();
  peer.Say(Code::ADD_ZOMBIE, "ADD_ZOMBIE", super);
  CatchUp(peer);
  EXPECT_EQ(due(), later + livesEach);
}

INSTANTIATE_TEST_SUITE_P(KillsAndSyringes, RivalFlood, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Super" : "Normal"; });

TEST_F(RoomRoad, GreetingsDuringTheCountdownDoNotStartItAgain) {
  OpenStartDialog();
  RoomPeer& peer = HostInRoom();
  // They come more often than the countdown lasts: were each to restart it, play would never begin.
  for (int greeting = 0; greeting < 10 && Session().GetGameState() == COUNTING; ++greeting) {
    peer.Say(Code::HELLO, "Update", "HELLO again");
    CatchUp(peer);
    RunFor(0.5s);
  }
  EXPECT_EQ(Session().GetGameState(), PLAYING);
}

TEST_F(RoomRoad, TheOpponentsEndEndsTheGameInEveryStateOfPlay) {
  const struct {
    GameLogic::GameState theirs, mine;
    std::vector<const char*> presses;
  } cases[] = {
      {LOST_PLAYER_DEAD, WON, {}},
      {WON, WON, {"PauseButton"}},
      {LOST_ALL_PROPERTIES_DESTROYED, WON, {"PauseButton", "PauseQuitButton"}},
      {PLAYER_DROPPED_OUT,
       PLAYER_DROPPED_OUT,
       {"PauseButton", "PauseQuitButton", "AreYouSureCancelButton"}},
  };
  for (const auto& [theirs, mine, presses] : cases) {
    SCOPED_TRACE(NameOf(theirs));
    OpenStartDialog();
    RoomPeer& peer = HostInRoom();
    const int church = Session().GetGameInfo()->Church;
    for (const char* button : presses) Press(button);
    Report(peer, StatusIn(theirs));
    EXPECT_EQ(Session().GetGameState(), mine);
    EXPECT_FALSE(Find("PauseDialog") || Find("AreYouSureDialog"));
    EXPECT_GT(church, 0);
    EXPECT_EQ(DontDestroy::Instance->CurrentPlayersInfo->Church, church);
  }
}

TEST_F(RoomRoad, ADeathUnderThePauseDialogIsReported) {
  RoomPeer& peer = Playing();
  Press("PauseButton");
  Hero().AdjustHealth(-Hero().GetHealth());
  ASSERT_TRUE(Settle([&] { return peer.Heard(Code::GOODBYE) > 0; }));
  const bool reported = std::ranges::any_of(peer.events, [](const RoomEvent& event) {
    const auto status = GameInfo::ParseHashtable(ValueIn<Table>(event.content, "GAME_INFO"));
    return status && status->State == static_cast<int>(LOST_PLAYER_DEAD);
  });
  EXPECT_TRUE(reported);
}

// On a slow line the winner's last record comes late, and the loser's results are to show it.
TEST_F(RoomRoad, TheLoserWaitsForTheWinnersLastRecordBeforeItsResults) {
  RoomPeer& peer = Playing();
  Report(peer, StatusIn(PLAYING));
  Hero().AdjustHealth(-Hero().GetHealth());
  ASSERT_TRUE(SettleIn(LOST_PLAYER_DEAD));
  const platform::Ticks over = platform::Now();
  // Past the fade and the second after it, when the results used to come regardless.
  ASSERT_TRUE(Settle([&] {
    return platform::Now() - over > 7 * platform::kTicksPerSecond ||
           ActiveSceneName() != "Game Scene";
  }));
  GameInfo last = StatusIn(WON, 3);
  last.Score = 4321;
  peer.Say(Code::GAME_INFO, "GAME_INFO", last.GetHashtable());
  ASSERT_TRUE(Settle([] { return ActiveSceneName() == "Final Scene"; }));
  ASSERT_TRUE(DontDestroy::Instance->OppositionPlayersInfo);
  EXPECT_EQ(DontDestroy::Instance->OppositionPlayersInfo->Score, 4321);
  EXPECT_EQ(DontDestroy::Instance->OppositionPlayersInfo->State, static_cast<int>(WON));
}

TEST_F(RoomRoad, AQuitOrALostLinkIsADropOut) {
  const GameInfo status = StatusIn(PLAYING, 5);
  const struct {
    Table content;
    GameInfoPtr kept;
  } quits[] = {{{}},
               {{{"GAME_INFO", std::monostate{}}}},
               {{{"GAME_INFO", 7}}},
               {{{"GAME_INFO", "a text"}}},
               {{{"GAME_INFO", Table{{"Sc", "many"}}}}},
               {{{"GAME_INFO", status.GetHashtable()}}, std::make_shared<GameInfo>(status)}};
  for (const auto& quit : quits) {
    SCOPED_TRACE(&quit - quits);
    RoomPeer& peer = Playing();
    peer.RaiseEvent(static_cast<int>(Code::PLAYER_QUIT), quit.content);
    CatchUp(peer);
    EXPECT_EQ(Session().GetGameState(), PLAYER_DROPPED_OUT);
    EXPECT_FALSE(DontDestroy::Instance->CurrentPlayersInfo->OwnLinkLost);
    if (quit.kept) {
      EXPECT_EQ(*Session().oppositionGameInfo, *quit.kept);
    }
  }
  Playing().Disconnect();
  EXPECT_TRUE(SettleIn(PLAYER_DROPPED_OUT));
  EXPECT_FALSE(DontDestroy::Instance->CurrentPlayersInfo->OwnLinkLost) << "the server told";
  const auto winnersTune = [] {
    const SoundManager& sound = *SoundManager::Instance;
    return sound.musicSource->clip == sound.winner && sound.musicSource->IsPlaying();
  };
  EXPECT_TRUE(winnersTune());
  Playing();
  SoundManager::Instance->musicSource->Stop();
  server.reset();
  EXPECT_TRUE(SettleIn(PLAYER_DROPPED_OUT));
  EXPECT_TRUE(DontDestroy::Instance->CurrentPlayersInfo->OwnLinkLost);
  EXPECT_FALSE(winnersTune()) << "nobody here knows who won";
}

TEST_F(RoomRoad, TheDialogLooksForAServerUntilThereIsOneAndAgainWhenItIsLost) {
  const std::vector<std::string> looking{"GoBackButton", "HostGreyButton", "LanButton",
                                         "QuickMatchGreyButton"};
  server.reset();
  OpenStartDialog();
  for (int round = 0; round < 2; ++round) {
    ASSERT_TRUE(SettleOn("HostOrJoinText"));
    RunFor(2s);
    EXPECT_EQ(TextOf("HostOrJoinText"), Translate("LookingForServer"));
    EXPECT_EQ(ReachableButtons(), looking);

    StartServer();
    ASSERT_TRUE(SettleOn("HostButton"));
    EXPECT_EQ(TextOf("HostOrJoinText"), Translate("HostOrJoin"));
    Press("HostButton");
    ASSERT_TRUE(Settle([] { return Session().GetMPStatus() == RoomClientState::JOINED; }));
    server.reset();
  }
}

TEST_F(RoomRoad, AFullServerIsSaidToBeFullWithLanOfferedUntilThereIsAPlace) {
  server.reset();
  server = StartRoomServer(config.network.roomPort, {.mostClients = 1});
  NewRoomPeer();
  OpenStartDialog();
  ASSERT_TRUE(SettleOn("HostOrJoinText"));
  EXPECT_TRUE(Settle([&] { return TextOf("HostOrJoinText") == Translate("ServerFull"); }));
  EXPECT_EQ(ReachableButtons(), (std::vector<std::string>{"GoBackButton", "HostGreyButton",
                                                          "LanButton", "QuickMatchGreyButton"}));
  roomPeers.clear();
  ASSERT_TRUE(SettleOn("HostButton"));
  EXPECT_EQ(TextOf("HostOrJoinText"), Translate("HostOrJoin"));
}

TEST_F(RoomRoad, HostingCanBeCancelledEvenWhenTheServerIsSlowToAnswer) {
  OpenStartDialog();
  ASSERT_TRUE(SettleOn("HostButton"));
  Press("HostButton");
  ASSERT_TRUE(Settle([] { return Session().GetMPStatus() == RoomClientState::JOINED; }));
  Press("CancelHostButton");
  RunFor(1s);  // the server is not polled
  ASSERT_TRUE(SettleOn("HostButton"));
  EXPECT_EQ(server->RoomCount(), 0);
  HostInRoom();
}

TEST_F(RoomRoad, AGuestWhoNeverGreetsLeavesNoZombiesAndTheRoomReopens) {
  OpenStartDialog();
  RoomPeer& peer = NewRoomPeer();
  ASSERT_TRUE(SettleOn("HostButton"));
  Press("HostButton");
  ASSERT_TRUE(Settle([&] { return peer.RoomCount() > 0; }));
  peer.RequestRandomRoom(2);
  ASSERT_TRUE(Settle([&] { return peer.Heard(Code::HELLO) > 0; }));
  peer.Say(Code::ADD_ZOMBIE, "ADD_ZOMBIE", true);
  CatchUp(peer);
  EXPECT_EQ(GlobalFlock::Instance->GetZombiesLeft(GlobalFlock::kZombieLives), 0);

  RoomPeer& next = NewRoomPeer();
  peer.Disconnect();
  EXPECT_TRUE(Settle([&] { return next.RoomCount() == 1; }));
  EXPECT_EQ(Session().GetGameState(), WAITING_FOR_OTHER_PLAYER);
}

TEST_F(RoomRoad, AGuestWhoNeverGreetsIsLeftInItsRoomAndTheHostOpensANewOne) {
  OpenStartDialog();
  RoomPeer& mute = NewRoomPeer("mute");
  ASSERT_TRUE(SettleOn("HostButton"));
  Press("HostButton");
  ASSERT_TRUE(Settle([&] { return mute.RoomCount() > 0; }));
  mute.RequestRandomRoom(2);
  ASSERT_TRUE(Settle([&] { return mute.Heard(Code::HELLO) > 0; }));
  const RoomMatchClient& client = *Session().LocalMPPlayer();
  const int first = client.CurrentRoom()->id;
  RunFor(19s);
  ASSERT_TRUE(client.CurrentRoom());
  EXPECT_EQ(client.CurrentRoom()->id, first);

  RunFor(1.5s);
  ASSERT_TRUE(Settle([&] {
    return client.State() == RoomClientState::JOINED && client.CurrentRoom()->id != first;
  }));
  EXPECT_TRUE(Settle([&] { return mute.CurrentRoom()->members.size() == 1; }));
  EXPECT_EQ(Session().GetGameState(), WAITING_FOR_OTHER_PLAYER);
  RoomPeer& next = NewRoomPeer("next");
  ASSERT_TRUE(Settle([&] { return next.RoomCount() == 1; }));
  next.RequestRandomRoom(2);
  ASSERT_TRUE(Settle([&] { return next.Heard(Code::HELLO) > 0; }));
  next.Say(Code::HELLO, "Update", "Hello from: next");
  EXPECT_TRUE(SettleIn(COUNTING));
}

TEST_F(RoomRoad, QuickPlayGivesUpHostsWhoSayNothingAndFindsOneWhoAnswers) {
  OpenStartDialog();
  // The oldest rooms are served first.
  for (const std::string name : {"silent", "silent too", "honest"}) {
    RoomPeer& peer = NewRoomPeer(name);
    peer.RequestNewRoom("Room_" + name, {});
    ASSERT_TRUE(Settle([&] { return peer.CurrentRoom() != nullptr; }));
  }
  RoomPeer& honest = *roomPeers.back();
  const auto withHonest = [&] { return honest.CurrentRoom()->members.size() == 2; };
  for (int tries = 0; tries < 3 && !withHonest(); ++tries) {
    ASSERT_TRUE(SettleOn("QuickMatchButton")) << "try " << tries;
    Press("QuickMatchButton");
    ASSERT_TRUE(Settle([] { return Session().GetMPStatus() == RoomClientState::JOINED; }));
    if (withHonest()) break;
    RunFor(MatchLink::kPatience * 1s + 1s);
  }
  ASSERT_TRUE(withHonest());
  honest.Say(Code::HELLO, "Update", "Hello from: honest");
  EXPECT_TRUE(SettleIn(COUNTING));
}

/// ENet's farewell to the peer of that number and session, which nothing authenticates.
std::string ForgedFarewell(int peer, int session, std::uint32_t why) {
  struct [[gnu::packed]] {
    std::uint16_t peer;
    ENetProtocolDisconnect disconnect;
  } farewell{};
  farewell.peer = ENET_HOST_TO_NET_16(peer | session << ENET_PROTOCOL_HEADER_SESSION_SHIFT);
  farewell.disconnect.header.command =
      int{ENET_PROTOCOL_COMMAND_DISCONNECT} | ENET_PROTOCOL_COMMAND_FLAG_UNSEQUENCED;
  farewell.disconnect.header.channelID = 0xFF;
  farewell.disconnect.data = ENET_HOST_TO_NET_32(why);
  return {reinterpret_cast<const char*>(&farewell), sizeof farewell};
}

TEST_F(RoomRoad, AForgedFarewellIsTakenAsALostLink) {
  LossyProxy line(config.network.roomPort, 0);
  config.network.roomServer = "127.0.0.1:" + std::to_string(line.Port());
  Restart();
  const auto through = [&](const std::function<bool()>& done) {
    return Settle([&] {
      line.Poll();
      return done();
    });
  };
  const auto status = [](RoomClientState state) {
    return [state] { return Session().GetMPStatus() == state; };
  };
  // Whatever reason it gives, the wrong version and one that does not exist among them.
  for (const std::uint32_t why : {3U, 7U}) {
    SCOPED_TRACE(why);
    const auto forge = [&] {
      // The game's one peer is number 0; its session is one of four.
      for (int session = 0; session < 4; ++session) {
        line.SendToCallers(ForgedFarewell(0, session, why));
      }
    };
    OpenStartDialog();
    ASSERT_TRUE(through(status(RoomClientState::CONNECTED_TO_MASTER)));
    forge();
    ASSERT_TRUE(through(status(RoomClientState::DISCONNECTED)));
    EXPECT_TRUE(through(status(RoomClientState::CONNECTED_TO_MASTER))) << "the game looks again";

    // The opponent is not behind the stranger's line.
    RoomPeer& peer = *roomPeers.emplace_back(std::make_unique<RoomPeer>());
    peer.masterAddress = "127.0.0.1:" + std::to_string(config.network.roomPort);
    peer.Connect();
    ASSERT_TRUE(through([&] { return peer.IsConnectedAndReady(); }));
    ASSERT_TRUE(through([] { return static_cast<bool>(Find("HostButton")); }));
    Press("HostButton");
    ASSERT_TRUE(through([&] { return peer.RoomCount() > 0; }));
    peer.RequestRandomRoom(RoomMatchClient::kPlayers);
    ASSERT_TRUE(through([&] { return peer.Heard(Code::HELLO) > 0; }));
    peer.Say(Code::HELLO, "Update", "Hello from: peer");
    ASSERT_TRUE(through([] { return Session().GetGameState() == PLAYING; }));
    forge();
    ASSERT_TRUE(through([] { return Session().GetGameState() == PLAYER_DROPPED_OUT; }));
    EXPECT_TRUE(DontDestroy::Instance->CurrentPlayersInfo->OwnLinkLost) << "as a lost link";
    roomPeers.clear();
  }
}

TEST_F(RoomRoad, MutatedEventsDoNoHarm) {
  RoomPeer& peer = Playing();
  const Table samples[] = {{{"Update", "Hello"}},
                           {{"GAME_STATE", 5}},
                           {{"GAME_INFO", StatusIn(PLAYING, 1 << 30).GetHashtable()}},
                           {{"ADD_ZOMBIE", true}}};
  std::mt19937 chance(1);
  for (int batch = 0; batch < 30; ++batch) {
    // Only the last ones may end the game, so that the others meet it in play.
    for (int sent = 0; sent < 40;) {
      const auto content = DecodeTable(MutatedPacket(EncodeTable(samples[chance() % 4]), chance));
      const int code = static_cast<int>(chance() % 9);
      if (!content || (batch < 29 && code == static_cast<int>(Code::PLAYER_QUIT))) continue;
      peer.RaiseEvent(code, *content);
      ++sent;
    }
    CatchUp(peer);
  }
  GameInfo extreme = StatusIn(LOST_PLAYER_DEAD, INT_MIN);
  extreme.Score = INT_MIN;
  extreme.Church = extreme.Home1 = extreme.Heart = extreme.Repair = INT_MAX;
  Report(peer, extreme);
  ASSERT_TRUE(RunUntilScene("Final Scene"));
  RunFor(10s);
}

TEST_F(RoomRoad, AClientThatIsNotReadyRefusesPolitely) {
  PrepareRun();
  RoomMatchClient client("app", "1");
  client.SendMessage(Code::HELLO, "anybody");
  EXPECT_EQ(Logged("anybody under Update while DISCONNECTED"), 1);
  EXPECT_FALSE(client.JoinARandomRoom());
  EXPECT_FALSE(client.SetMasterAddress(""));
  EXPECT_FALSE(client.HostARoom());
  EXPECT_NE(client.State(), RoomClientState::DISCONNECTED);

  PacingGate gate(50);
  RunFrames(2);
  EXPECT_FALSE(gate.IsDue());
  RunFrames(2);
  EXPECT_TRUE(gate.IsDue());
}

}  // namespace
}  // namespace wex::testing
