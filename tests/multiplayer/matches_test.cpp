// Whole matches between two games, each a process of its own that is played by touches.

#include <sched.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <thread>

#include "multiplayer/lobby_manager.h"
#include "platform/scene/scene_loader.h"
#include "platform/storage/files.h"
#include "platform/strings.h"
#include "services/dont_destroy.h"
#include "session/game_logic.h"
#include "support/process.h"
#include "support/results_play.h"
#include "support/test_network.h"

namespace wex::testing {
namespace {

using namespace platform;
using enum GameLogic::GameState;

enum class Road { Room, Lan, Matchmaker };
enum class Side { Host, Guest };

/// Where the test is about losing a peer: silent for this long, it is given up. The game's own 6 s
/// could be taken by the stall of a process that four share with a busy machine.
constexpr std::uint32_t kCutTimeout = 20'000;
constexpr int kCannotMakeNamespaces = 77;
/// More than the first round brings by itself.
constexpr int kGuestsKills = 6;

class Match : public ResultsPlay {
 protected:
  Match() {
    engine.reset();
    config.network = PrivateNetwork();
    config.network.timeoutMilliseconds = kPatientMilliseconds;
  }

  // The processes leave each other notes in the test's folder.

  void Post(const std::string& note, const std::string& text = {}) const {
    WriteFile(notes + note, text);
  }
  std::optional<std::string> Read(const std::string& note) const { return ReadFile(notes + note); }
  bool AwaitNote(const std::string& note) {
    for (const auto end = std::chrono::steady_clock::now() + 600s; !Read(note);) {
      if (std::chrono::steady_clock::now() > end || Read("failed")) return false;
      std::this_thread::sleep_for(5ms);
    }
    return true;
  }

  /// In a child: runs a game of its own through `script`, and ends the process.
  [[noreturn]] void Become(Side side, const std::function<void()>& script) {
    const std::string name = side == Side::Host ? "host" : "guest";
    config.saveFolder += "-" + name;
    config.seed = side == Side::Host ? 1 : 2;
    engine = std::make_unique<Engine>(config);
    try {
      OpenMenu();
      script();
    } catch (const std::exception& error) {
      ADD_FAILURE() << name << ": " << error.what();
    }
    engine->Quit();
    engine.reset();
    if (HasFailure()) Post("failed");
    std::fflush(stdout);
    _exit(HasFailure() ? 1 : 0);
  }

  Process Device(Side side, const std::function<void()>& script) {
    std::fflush(stdout);
    return Process([&] { Become(side, script); });
  }

  Process Server() {
    return Process([this] {
      const auto server = StartRoomServer(
          config.network.roomPort, {.greetingMilliseconds = kPatientMilliseconds,
                                    .timeoutMilliseconds = config.network.timeoutMilliseconds});
      for (;; server->Wait(5)) server->Poll();
    });
  }

  /// `done`, for a game that takes at least `frame` of real time over each frame.
  std::function<bool()> Paced(std::chrono::milliseconds frame, std::function<bool()> done) {
    return [=, this, end = std::chrono::steady_clock::now() + 300s] {
      if (Read("failed") || std::chrono::steady_clock::now() > end) {
        throw std::runtime_error("gave up in " + ActiveSceneName() + LastLines());
      }
      std::this_thread::sleep_for(frame);
      return done();
    };
  }
  /// The end of this game's log, which says what it waited for.
  std::string LastLines() const {
    constexpr std::size_t kLines = 30;
    std::string lines = ", after:";
    for (std::size_t each = logLines.size() - std::min(logLines.size(), kLines);
         each < logLines.size(); ++each) {
      lines += "\n  " + logLines[each];
    }
    return lines;
  }
  /// Slower than life, so that the game's patience outlasts a busy machine.
  void Await(std::function<bool()> done) { RunUntil(Paced(50ms, std::move(done)), 1h); }
  void PressWhenThere(const char* button) {
    Await([=, this] { return ReachablePoint(Find(button)).has_value(); });
    Press(button);
  }

  static bool IsOver() { return GameLogic::IsOver(Session().GetGameState()); }
  static int Kills() { return Session().GetGameInfo()->ZombiesKilled; }

  /// From the main screen into the countdown.
  void Meet(Road road, Side side) {
    const bool host = side == Side::Host;
    StartTwoPlayerGameFromMenu(host ? Character::TOBIN : Character::TILDA);
    if (Find("HowToPlayMPOkButton")) Press("HowToPlayMPOkButton");
    if (road == Road::Room) {
      PressWhenThere(host ? "HostButton" : "QuickMatchButton");
    } else if (Press("LanButton"); road == Road::Lan) {
      PressWhenThere(host ? "CreateLANBrownButton" : "JoinLANBrownButton");
    } else {
      Await([] {
        return LobbyManager::s_Singleton && LobbyManager::s_Singleton->MatchMakerConnected();
      });
      PressWhenThere(host ? "CreateInternetBrownButton" : "QuickPlayBrownButton");
    }
    Await([] { return Session().GetGameState() != WAITING_FOR_OTHER_PLAYER; });
  }

  /// The guest soon stops defending, and is overrun by what the host sends.
  void Fight(Side side) {
    int mostTheyHad = 0;
    const auto over = [&] {
      mostTheyHad = std::max(mostTheyHad, Session().OpponentZombiesLeft);
      return IsOver();
    };
    if (side == Side::Host) {
      PlayUntil(Paced(1ms, over), 10h);
      EXPECT_EQ(Session().GetGameState(), WON);
    } else {
      PlayUntil(Paced(1ms, [&] { return over() || Kills() >= kGuestsKills; }), 10h);
      RunUntil(Paced(1ms, over), 10h);
      EXPECT_TRUE(GameLogic::IsLost(Session().GetGameState()));
    }
    EXPECT_GE(Kills(), side == Side::Host ? kGuestsKills / 2 : kGuestsKills);
    EXPECT_GT(mostTheyHad, 0);
    // On a slow line the game may have gone to its results first, and its session with it.
    RunUntil(Paced(200ms,
                   [] {
                     if (ActiveSceneName() != "Game Scene") return true;
                     const auto theirs = Session().oppositionGameInfo;
                     return theirs && GameLogic::IsOver(GameLogic::GameState{theirs->State});
                   }),
             1h);
  }

  /// Waits for the results to be counted up.
  void ReachResults() {
    RunUntil(Paced(1ms, [] { return ActiveSceneName() == "Final Scene"; }));
    ReadResults();
    RunFor(10s);
  }

  std::string Column(const std::string& ending) const {
    std::string cells;
    for (const char* row :
         {"FinalScore", "Removed", "Remaining", "Buildings", "Bonuses", "Health"}) {
      EXPECT_TRUE(Find(row + ending));
      cells += row + (": " + TextOf(row + ending)) + "\n";
    }
    return cells;
  }

  /// One match on each of the roads in turn. Posts the level and the two columns of results as the
  /// host and the guest see them.
  void PlayMatches(Side side, const std::vector<Road>& roads) {
    const bool host = side == Side::Host;
    for (std::size_t match = 0; match < roads.size(); ++match) {
      Meet(roads[match], side);
      const int level = DontDestroy::Instance->CurrentGameLevel;
      Fight(side);
      ReachResults();
      EXPECT_FALSE(LobbyManager::s_Singleton);
      const std::string mine = Column("ResultOtherScoreText");
      const std::string theirs = Column("ResultText");
      Post((host ? "host " : "guest ") + std::to_string(match),
           "Level " + std::to_string(level) + "\n" + (host ? mine + theirs : theirs + mine));
      LeaveResults();
    }
  }

  void ExpectAgreement(std::size_t matches) {
    for (std::size_t match = 0; match < matches; ++match) {
      const auto hosts = Read("host " + std::to_string(match));
      ASSERT_TRUE(hosts) << "match " << match << " was not finished";
      EXPECT_EQ(*hosts, Read("guest " + std::to_string(match)).value_or("nothing"));
    }
  }

  void ExpectMatches(const std::vector<Road>& roads) {
    Process host = Device(Side::Host, [&] { PlayMatches(Side::Host, roads); });
    Process guest = Device(Side::Guest, [&] { PlayMatches(Side::Guest, roads); });
    EXPECT_EQ(host.End(0), 0);
    EXPECT_EQ(guest.End(0), 0);
    ExpectAgreement(roads.size());
  }

  /// A game whose link is cut after its first kill. It plays no further, so that it cannot lose.
  /// Either the server tells it that the other has gone, or it loses the server or the host.
  Process DeviceThatIsLeftAlone(Road road, Side side, bool losesOwnLink) {
    return Device(side, [=, this] {
      Meet(road, side);
      PlayUntil(Paced(1ms, [] { return Kills() > 0 || IsOver(); }), 1h);
      Post(side == Side::Host ? "host plays" : "guest plays");
      PlayUntil(Paced(16ms, IsOver), 1h, {.tapsPerSecond = 0.5f});
      EXPECT_EQ(Session().GetGameState(), PLAYER_DROPPED_OUT);
      ReachResults();
      EXPECT_EQ(TextOf("TauntText"),
                Translate(losesOwnLink ? "OwnLinkLost" : "OtherPlayerDroppedOut"));
    });
  }

  const std::string notes = config.saveFolder + "-note-";
};

TEST_F(Match, TwiceInARoom) {
  const Process server = Server();
  ExpectMatches({Road::Room, Road::Room});
}

TEST_F(Match, TwiceOnTheLanWithNoServer) { ExpectMatches({Road::Lan, Road::Lan}); }

TEST_F(Match, TwiceThroughTheMatchmaker) {
  const Process server = Server();
  ExpectMatches({Road::Matchmaker, Road::Matchmaker});
}

TEST_F(Match, WithThreePacketsInTenLost) {
  const Process server = Server();
  LossyProxy line(config.network.roomPort, 0.3);
  const Process proxy([&] {
    for (;; std::this_thread::sleep_for(1ms)) line.Poll();
  });
  config.network.roomServer = "127.0.0.1:" + std::to_string(line.Port());
  ExpectMatches({Road::Room, Road::Matchmaker});
}

struct Accident {
  const char* name;
  Road road;
  enum Victim { kHost, kGuest, kServer } victim;
};

class CutMatch : public Match, public ::testing::WithParamInterface<Accident> {};

TEST_P(CutMatch, EndsAsADropOut) {
  config.network.timeoutMilliseconds = kCutTimeout;
  Process server = Server();
  const Accident::Victim victim = GetParam().victim;
  Process host = DeviceThatIsLeftAlone(GetParam().road, Side::Host, victim == Accident::kServer);
  Process guest = DeviceThatIsLeftAlone(GetParam().road, Side::Guest, victim != Accident::kGuest);
  ASSERT_TRUE(AwaitNote("host plays") && AwaitNote("guest plays"));

  Process* const all[] = {&host, &guest, &server};
  Process* const killed = all[victim];
  killed->End(SIGKILL);
  for (Process* survivor : {&host, &guest}) {
    if (survivor != killed) {
      EXPECT_EQ(survivor->End(0), 0);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Killing, CutMatch,
    ::testing::Values(Accident{"TheGuestInARoom", Road::Room, Accident::kGuest},
                      Accident{"TheServerOfARoom", Road::Room, Accident::kServer},
                      Accident{"TheHostOnTheLan", Road::Lan, Accident::kHost},
                      Accident{"TheMatchmaker", Road::Matchmaker, Accident::kServer}),
    [](const auto& each) { return each.param.name; });

bool Ip(const std::string& command) {
  return std::system(("PATH=$PATH:/usr/sbin:/sbin ip " + command + " 2>/dev/null").c_str()) == 0;
}

/// Leaves this machine's network for an empty one, if need be as the root of a world of its own.
bool LeaveNetwork() {
  const uid_t user = getuid();
  if (unshare(CLONE_NEWNET) != 0) {
    if (unshare(CLONE_NEWUSER | CLONE_NEWNET) != 0) return false;
    std::ofstream("/proc/self/uid_map") << "0 " + std::to_string(user) + " 1";
  }
  return Ip("link set lo up");
}

bool PlugIn(const std::string& cable, const std::string& address) {
  return Ip("address add " + address + "/24 broadcast + dev " + cable) &&
         Ip("link set " + cable + " up");
}

TEST_F(Match, OnTheLanBetweenTwoNetworkNamespaces) {
  config.network = NetworkConfig::ForPlay();
  config.network.roomServer.clear();
  config.network.timeoutMilliseconds = kPatientMilliseconds;
  const auto beGuest = [this] {
    const bool apart = LeaveNetwork();
    Post("guest", apart ? std::to_string(getpid()) : "none");
    if (!apart || !AwaitNote("cable") || !PlugIn("right", "10.77.0.2")) _exit(1);
    Become(Side::Guest, [this] { PlayMatches(Side::Guest, {Road::Lan}); });
  };
  std::fflush(stdout);
  Process host([&] {
    if (!LeaveNetwork()) _exit(kCannotMakeNamespaces);
    Process guest(beGuest);
    if (!AwaitNote("guest") ||
        !Ip("link add left type veth peer name right netns " + *Read("guest")) ||
        !PlugIn("left", "10.77.0.1")) {
      _exit(kCannotMakeNamespaces);
    }
    Post("cable");
    Become(Side::Host, [&] {
      PlayMatches(Side::Host, {Road::Lan});
      EXPECT_EQ(guest.End(0), 0);
    });
  });
  const int status = host.End(0);
  if (status == kCannotMakeNamespaces) {
    GTEST_SKIP() << "Two network namespaces with a cable between them cannot be made here.";
  }
  EXPECT_EQ(status, 0);
  ExpectAgreement(1);
}

}  // namespace
}  // namespace wex::testing
