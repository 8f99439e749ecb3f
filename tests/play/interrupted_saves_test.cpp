/*
 * Checks that a game killed while saving leaves a profile that is either wholly old or wholly new.
 * A starting profile is written once, its database set aside, and that copy put back before each
 * run of an operation. The operation runs in a child process, first whole, to count its commits,
 * and then again for each chosen commit at which it is to be killed. After that the parent opens
 * the store, reads it into a Progress and compares it with the states before and after. The parent
 * has no engine open while a child runs.
 */
#include <algorithm>
#include <filesystem>
#include <numeric>
#include <ostream>
#include <random>

#include "services/user_settings.h"
#include "support/disk_faults.h"
#include "support/process.h"
#include "support/results_play.h"
#include "support/scripted_adverts.h"

namespace wex::testing {
namespace {

namespace fs = std::filesystem;
using User = UserSettings;

/// What the coin room, the junk shop and the results add to the profile.
struct Progress {
  int coins = 0;
  bool costumes = false, maps = false, noAdverts = false, neighbour = false;
  int level = 0, xp = 0, threshold = 0, frame = 0, highScore = 0;
  int gamesPlayed = 0, zombiesKilled = 0, bonusesUsed = 0, coinsRecovered = 0, roundsPlayed = 0;

  // The values are matched to the fields by position, so both lists must keep the same order; two
  // swapped numbers would still compile. It reads what is loaded in memory, so an engine must have
  // begun first.
  static Progress OfProfile() {
    return {User::gamerCoins,
            User::gamerPlayInHalloweenCostume,
            User::gamerPlayWithHalloweenMap,
            User::gamerNoAdverts,
            User::gamerSecretNeighbourSaved,
            User::playersCurrentXPLevel,
            User::playersCurrentXP,
            User::playersNextXPLevel,
            User::gamerFrameType,
            User::highestScore,
            User::gamerSinglePlayerGamesPlayed,
            User::gamerSinglePlayerZombiesKilled,
            User::gamerSinglePlayerBonusesUsed,
            User::gamerSinglePlayerCoinsRecovered,
            User::gamerLevelsPlayed};
  }
  bool operator==(const Progress&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Progress& p) {
  // The three purchases print as digits side by side: costumes and no adverts, but no maps, read
  // "owned 101".
  return out << "coins " << p.coins << ", owned " << p.costumes << p.maps << p.noAdverts
             << ", neighbour " << p.neighbour << ", level " << p.level << " xp " << p.xp << "/"
             << p.threshold << " frame " << p.frame << ", high score " << p.highScore << ", games "
             << p.gamesPlayed << " zombies " << p.zombiesKilled << " bonuses " << p.bonusesUsed
             << " coins found " << p.coinsRecovered << " rounds " << p.roundsPlayed;
}

/// Up to the moment before its first write, and from there on.
struct Operation {
  const char* name;
  // The count of commits starts anew between the two, so writes made in setUp are neither counted
  // nor killed.
  std::function<void()> setUp, act;
};

/// Each operation is run once whole, and then killed at some of its writes, each time from the same
/// profile, in a process of its own.
class InterruptedSaves : public ResultsPlay {
 protected:
  static constexpr int kKillsPerOperation = 8;
  /// What a process that failed to run an operation ends with.
  static constexpr int kFailed = 255;

  fs::path Store() const { return fs::path(config.saveFolder) / "preferences.db"; }
  fs::path Kept() const { return fs::path(config.saveFolder) / "before.db"; }

  // The database files are copied or replaced only after this, when no engine of this process has
  // them open.
  void Stop() {
    engine->Quit();
    engine.reset();
  }
  void Begin() {
    engine = std::make_unique<platform::Engine>(config);
    PrepareRun();
  }

  /// A profile with some of everything, kept aside.
  void KeepStartingProfile() {
    PrepareRun();
    const bool stored = User::SaveTogether([] {
      User::SaveGamerCoins(2000);
      User::playersCurrentXPLevel = 1;
      // Ten points short of the next level, so a gain of ten or more has level, points and
      // threshold to change together.
      User::playersCurrentXP = 490;
      User::playersNextXPLevel = 500;
      User::SavePlayersXP();
      User::SaveHighScore(800);
      User::AddToCount(3, User::gamerSinglePlayerGamesPlayed,
                       User::gamerSinglePlayerGamesPlayedConst);
      User::AddToCount(200, User::gamerSinglePlayerZombiesKilled,
                       User::gamerSinglePlayerZombiesKilledConst);
    });
    ASSERT_TRUE(stored);
    Stop();
    // An open store could still have commits in its -wal file, which is not copied, so this must
    // follow Stop.
    fs::copy_file(Store(), Kept());
  }
  void RestoreStartingProfile() {
    // SQLite would apply a -wal file left by a killed child to the restored database, so the side
    // files go too. Removing a missing file is no error, but copy_file throws if its target still
    // exists.
    for (const char* ending : {"", "-wal", "-shm"}) fs::remove(Store().string() + ending);
    fs::copy_file(Kept(), Store());
  }
  Progress Found() {
    Begin();
    const Progress found = Progress::OfProfile();
    Stop();
    return found;
  }

  /// From the starting profile. Gives how many commits the operation began.
  int RunKilledAt(const Operation& operation, int commit) {
    RestoreStartingProfile();
    Process child([&] {
      try {
        KillAtCommit(0);  // so that the store, opened next, is watched
        Begin();
        operation.setUp();
        KillAtCommit(commit);
        operation.act();
        // An exit status holds only eight bits, so the count is capped at 254, which keeps 255
        // free to mean failure.
        _exit(std::min(CommitsSinceKillWasSet(), kFailed - 1));
      } catch (...) {
        _exit(kFailed);
      }
    });
    return child.End(0);
  }

  /// The first, where the operation's own write tends to be, and others at random.
  static std::vector<int> KillPoints(int commits) {
    // For 20 commits this gives 1 and seven others; for 5 it gives all five. The count is also the
    // seed, so the same count gives the same points. It must be at least 1, as the shuffle starts
    // after the first element.
    std::vector<int> all(static_cast<std::size_t>(commits));
    std::iota(all.begin(), all.end(), 1);
    std::mt19937 random(static_cast<unsigned>(commits));
    std::shuffle(all.begin() + 1, all.end(), random);
    all.resize(std::min<std::size_t>(all.size(), kKillsPerOperation));
    return all;
  }

  // Set by setUp and used by act within the same child; in the parent it stays null.
  ScriptedAdverts* adverts = nullptr;
};

TEST_F(InterruptedSaves, AKillAtAnyWriteLeavesTheProfileAsItWasJustBeforeOrJustAfter) {
  GameInfo game = Record(1234);
  game.Milo = 1;
  const std::vector<Operation> operations{
      {"the coin room",
       [&] {
         adverts = &ScriptedAdverts::Install();
         OpenMenu();
         Press("CoinShopButton");
         Press("WatchAdButton");
       },
       [&] {
         // The advert ends only here, so that the saving of its reward falls within the watched
         // part.
         adverts->End(platform::AdvertResult::Finished);
         RunFor(2s);
       }},
      {"the junk shop",
       [&] {
         OpenMenu();
         GoToJunkShop();
         Press("BundlesBox");
         Press("BundleItem");
       },
       [&] {
         Press("BuyItemButton");
         RunFor(1s);
       }},
      {"the results", [] {},
       [&] {
         OpenResults(game);
         LeaveResults();
       }},
  };

  KeepStartingProfile();
  const Progress before = Found();
  for (const Operation& operation : operations) {
    const int commits = RunKilledAt(operation, 0);
    const Progress after = Found();
    // These guard against an empty proof: an operation that commits nothing cannot be killed at a
    // commit, and one that changes nothing would make before and after the same.
    ASSERT_GT(commits, 0) << operation.name;
    ASSERT_NE(commits, kFailed) << operation.name;
    ASSERT_NE(after, before) << operation.name;
    for (const int commit : KillPoints(commits)) {
      RunKilledAt(operation, commit);
      const Progress found = Found();
      // Either state will do at each point, since it is not known which of the commits carries the
      // operation's own change.
      EXPECT_TRUE(found == before || found == after)
          << operation.name << ", killed at commit " << commit << " of " << commits << ":\n  "
          << found << "\nand not as before:\n  " << before << "\nnor as after:\n  " << after;
    }
  }
}

}  // namespace
}  // namespace wex::testing
