#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <thread>

#include "platform/storage/files.h"
#include "support/results_play.h"

namespace wex::testing {
namespace {

namespace fs = std::filesystem;

std::string Cut(const std::string& bytes) { return bytes.substr(0, bytes.size() / 2); }
std::string Emptied(const std::string& /*bytes*/) { return {}; }
std::string Garbled(const std::string& whole) {
  std::string bytes = whole;
  for (std::size_t at = 0; at < bytes.size(); at += 3) bytes[at] = static_cast<char>(at * 7 + 1);
  return bytes;
}

struct Damage {
  /// The files of the data folder that it befalls: those whose path within it begins so.
  std::string files;
  std::string (*damage)(const std::string&);
};

/// Every data file of the game as the player has it, and what has happened to some of them.
class DamagedData : public ResultsPlay {
 protected:
  /// A copy of the data folder, made of links but for the damaged files.
  std::string DamagedCopy(const Damage& damage) {
    const fs::path intact = config.resourceFolder;
    const fs::path copy = fs::path(config.saveFolder).parent_path() / "data";
    int damaged = 0;
    for (const auto& entry : fs::recursive_directory_iterator(intact)) {
      const std::string within = entry.path().lexically_relative(intact).string();
      if (entry.is_directory()) {
        fs::create_directories(copy / within);
      } else if (!within.starts_with(damage.files)) {
        fs::create_symlink(fs::absolute(entry.path()), copy / within);
      } else {
        platform::WriteFile(copy / within, damage.damage(platform::ReadFile(entry.path()).value()));
        ++damaged;
      }
    }
    EXPECT_GT(damaged, 0) << damage.files;
    return copy;
  }

  static int Failures() {
    const ::testing::TestResult& result =
        *::testing::UnitTest::GetInstance()->current_test_info()->result();
    int failed = 0;
    for (int part = 0; part < result.total_part_count(); ++part)
      failed += result.GetTestPartResult(part).failed() ? 1 : 0;
    return failed;
  }

  /// The splash scene, the menu, a round and the results, in a process of its own, which gives
  /// whether they all came and went.
  [[noreturn]] void PlayThrough(const std::string& data) {
    const int failedBefore = Failures();
    bool arrived = false;
    try {
      config.resourceFolder = data;
      AllowLog("Missing resource");
      Restart();
      Launch();
      arrived = RunUntilScene("MainMenu", 60s);
      StartLevel(1);
      RunFor(6s);
      OpenResults(Record(800));
      RunFor(3s);
    } catch (const std::exception& failure) {
      ADD_FAILURE() << failure.what();
    }
    std::fflush(stdout);
    _exit(arrived && Failures() == failedBefore ? 0 : 1);
  }
};

TEST_F(DamagedData, NoDamagedFileCrashesOrHoldsUpTheGame) {
  const Damage damages[] = {
      {"sprites.tsv", Cut},       {"sprites.tsv", Emptied},   {"sprites.tsv", Garbled},
      {"Sprites/", Cut},          {"Fonts/", Garbled},        {"Sounds/FX/", Cut},
      {"Sounds/Music/", Garbled}, {"sounds.tsv", Garbled},    {"Text/WeX Level", Garbled},
      {"Text/GBEnglish", Cut},    {"Text/GBEnglish", Garbled}};
  constexpr auto kLimit = std::chrono::seconds(240);  // of real time, which a hang uses up

  for (const Damage& damage : damages) {
    const std::string data = DamagedCopy(damage);
    const pid_t game = fork();
    ASSERT_NE(game, -1);
    if (game == 0) PlayThrough(data);
    int status = 0;
    const auto start = std::chrono::steady_clock::now();
    while (waitpid(game, &status, WNOHANG) == 0) {
      if (std::chrono::steady_clock::now() - start > kLimit) {
        kill(game, SIGKILL);
        waitpid(game, &status, 0);
        ADD_FAILURE() << damage.files << " holds the game up";
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << damage.files << " ends the game with " << status;
    fs::remove_all(data);
  }
}

}  // namespace
}  // namespace wex::testing
