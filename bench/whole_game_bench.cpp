#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>
#include <thread>

#include "platform/desktop/frame_pacer.h"
#include "platform/desktop/scene_view.h"
#include "platform/desktop/window.h"
#include "platform/input/input.h"
#include "platform/scene/scene_loader.h"
#include "playfield/player.h"
#include "report.h"
#include "session/game_logic.h"
#include "stage.h"
#include "support/process.h"

namespace wex::bench {
namespace {

using namespace platform;
using namespace std::chrono_literals;
using Clock = FramePacer::Clock;

/// After its first picture, a scene goes on taking in the pictures that it shows later.
constexpr int kFramesAfterAChange = kFramesPerSecond;
constexpr int kPasses = 3;

/// From the last picture of one scene to the first of the next.
struct Change {
  std::string from;
  std::string to;
  double milliseconds = 0;
  /// Of the frames from the last picture of the old scene to a second after the first of the new.
  double longestFrame = 0;
  int pass = 0;
};

/// Plays in the real window at the real pace, and notes how long each frame takes.
class Visit : public Stage {
 public:
  std::vector<double> frames;
  std::vector<Change> changes;

  explicit Visit(Window& window) : window(window) {
    view.emplace(window);
    draw = [this] {
      const bool shown = view->Draw();
      if (shown) FinishDrawing(this->window);
      // From the end of the last drawing, so that the change of scene after it is counted.
      frames.push_back((Clock::now() - frameStart) / 1.0ms);
      NoteChange(shown);
      std::this_thread::sleep_until(frameStart + FramePacer::kFrame);
      frameStart = Clock::now();
      // A frame that shows what the last showed is not painted, but the old scene is still seen.
      if (shown || !changing) lastShown = frameStart;
    };
  }

  /// What the process holds once the menu has settled, on its first visit and on its second.
  double menuFirst = 0;
  double menuSecond = 0;

  void ThroughEveryScene() {
    Launch();
    ArriveInMenu();
    const double first = SettledMegabytes();
    StartGameFromMenu();
    RunFor(3s);
    Hero().AdjustHealth(-1000);
    RunUntilScene("Final Scene");
    RunFor(2s);
    OpenMenu();
    const double second = SettledMegabytes();
    if (pass > 0) return;
    menuFirst = first;
    menuSecond = second;
  }

  /// Once more, as a player who has played before starts the game again.
  void AgainThroughEveryScene() {
    view.reset();
    Restart();
    view.emplace(window);
    shownScene.clear();
    ++pass;
    ThroughEveryScene();
  }

  void AMinuteOfRound14() {
    StartRound(0, 14);
    MakeBuildingsLast();
    Hero().health = Hero().maxHealth = 1'000'000;
    frames.clear();
    constexpr int kFramesOfAMinute = 60 * kFramesPerSecond;
    PlayUntil([&] { return std::ssize(frames) >= kFramesOfAMinute; });
  }

 private:
  double SettledMegabytes() {
    RunFor(1s);
    return testing::MegabytesOf("self");
  }

  void NoteChange(bool shown) {
    const std::string scene = ActiveSceneName();
    if (!changing && !shownScene.empty() && scene != shownScene) {
      changing = Change{.from = shownScene, .to = scene, .pass = pass};
      framesLeft = -1;
    }
    if (changing) {
      changing->longestFrame = std::max(changing->longestFrame, frames.back());
      if (shown && framesLeft < 0) {
        changing->milliseconds = (Clock::now() - lastShown) / 1.0ms;
        framesLeft = kFramesAfterAChange;
      }
      if (framesLeft >= 0 && framesLeft-- == 0) {
        std::fprintf(stderr, "%s to %s: %.1f ms, its longest frame %.1f ms\n",
                     changing->from.c_str(), changing->to.c_str(), changing->milliseconds,
                     changing->longestFrame);
        changes.push_back(*std::exchange(changing, std::nullopt));
      }
    }
    if (shown) shownScene = scene;
  }

  Window& window;
  std::optional<SceneView> view;
  std::string shownScene;
  std::optional<Change> changing;
  int framesLeft = -1;
  int pass = 0;
  Clock::time_point frameStart = Clock::now();
  Clock::time_point lastShown = frameStart;
};

/// The median of the figures, with their spread.
Row MedianRun(Row row, std::vector<double> runs) {
  std::ranges::sort(runs);
  row.measured = runs[runs.size() / 2];
  char spread[64];
  std::snprintf(spread, sizeof spread, "%zu runs from %.4g to %.4g %s", runs.size(), runs.front(),
                runs.back(), row.unit.c_str());
  row.spread = spread;
  return row;
}

/// Each stretch's worst frame beside its median, by the median stretch.
Row WorstFrames(Row row, const std::vector<double>& frames) {
  constexpr int kStretches = 6;
  std::vector<Pair> stretches;
  const std::size_t length = frames.size() / kStretches;
  for (std::size_t first = 0; first + length <= frames.size(); first += length) {
    std::vector stretch(frames.begin() + static_cast<std::ptrdiff_t>(first),
                        frames.begin() + static_cast<std::ptrdiff_t>(first + length));
    std::ranges::sort(stretch);
    stretches.push_back({stretch.back(), stretch[stretch.size() / 2]});
  }
  std::vector sorted = frames;
  std::ranges::sort(sorted);
  row.measured = sorted.back();
  row.baseline = sorted[sorted.size() / 2];
  const Row each = MedianPair(row, stretches);
  row.spread = std::to_string(stretches.size()) + " stretches of 10 s" +
               each.spread.substr(each.spread.find(" from"));
  return row;
}

/// The peak of the window alone, presented at the game's pace for as long as the driver takes to
/// grow to what it keeps for presenting.
double EmptyWindowMegabytes(Window& window) {
  constexpr auto kPresenting = 3s;
  for (const auto end = Clock::now() + kPresenting; Clock::now() < end;) {
    const auto frameStart = Clock::now();
    SDL_RenderClear(window.SdlRenderer());
    SDL_RenderPresent(window.SdlRenderer());
    FinishDrawing(window);
    std::this_thread::sleep_until(frameStart + FramePacer::kFrame);
  }
  return testing::PeakMegabytesOf("self");
}

void PlayThrough(int width, int height) {
  Window window("WeX benchmark");
  Resize(window, width, height);
  const double emptyWindow = EmptyWindowMegabytes(window);

  Visit visit(window);
  visit.ThroughEveryScene();
  visit.AMinuteOfRound14();
  const std::vector<double> minute = visit.frames;
  const double peak = testing::PeakMegabytesOf("self");
  for (int pass = 1; pass < kPasses; ++pass) visit.AgainThroughEveryScene();

  std::vector<double> slowest(kPasses);
  std::vector<double> longest(kPasses);
  for (const Change& change : visit.changes) {
    slowest[change.pass] = std::max(slowest[change.pass], change.milliseconds);
    longest[change.pass] = std::max(longest[change.pass], change.longestFrame);
  }
  const std::string at = ", " + std::to_string(width) + " by " + std::to_string(height);
  Report(WorstFrames(
      {"The worst frame of a minute of round 14, drawn" + at, 0, "the median", 0, "ms", 3},
      minute));
  Report(MedianRun({"The slowest change of scene" + at, 0, "its budget", 250, "ms", 1}, slowest));
  // Two frames of play as this machine draws them, the median frame of the minute of round 14.
  std::vector sortedMinute = minute;
  std::ranges::sort(sortedMinute);
  const double twoFramesOfPlay = 2 * sortedMinute[sortedMinute.size() / 2];
  Report(MedianRun({"The longest frame of a change of scene" + at, 0, "two frames of play",
                    twoFramesOfPlay, "ms", 1},
                   longest));
  Report(
      {"Peak memory above an empty window's" + at, peak - emptyWindow, "its budget", 150, "MB", 1});
  Report({"Peak memory of the whole process" + at, peak, "its budget", 200, "MB", 1});
  Report({"Memory in the menu, on its second visit" + at, visit.menuSecond, "on its first",
          visit.menuFirst, "MB", 1});
}

/// The cores that the whole process keeps busy where little or nothing moves, and in a round.
class Resting : public Visit {
 public:
  using Visit::Visit;

  std::vector<double> menu;
  std::vector<double> round;
  std::vector<double> paused;

  void MenuRoundAndPause() {
    Launch();
    ArriveInMenu();
    menu = Cores();
    StartGameFromMenu();
    MakeBuildingsLast();
    Hero().health = Hero().maxHealth = 1'000'000;
    round = Cores();
    PressKey(Key::Escape);
    paused = Cores();
  }

 private:
  static constexpr int kStretches = 5;
  static constexpr auto kStretch = 2s;

  static double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) { return time.tv_sec + time.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
  }

  std::vector<double> Cores() {
    // What has just come in settles first.
    RunFor(2s);
    // By the seconds of play, which a busy machine may stretch: what the game would take at its
    // own pace.
    std::vector<double> stretches;
    for (int stretch = 0; stretch < kStretches; ++stretch) {
      const double busy = CpuSeconds();
      RunFor(kStretch);
      stretches.push_back((CpuSeconds() - busy) / (kStretch / 1.0s));
    }
    return stretches;
  }
};

void Rest(int width, int height) {
  Window window("WeX benchmark");
  Resize(window, width, height);
  Resting resting(window);
  resting.MenuRoundAndPause();
  const std::string at = ", " + std::to_string(width) + " by " + std::to_string(height);
  std::vector round = resting.round;
  std::ranges::sort(round);
  std::fprintf(stderr, "A round%s: %.3g cores, %zu runs from %.3g to %.3g\n", at.c_str(),
               round[round.size() / 2], round.size(), round.front(), round.back());
  Report(MedianRun(
      {"Cores busy in the idle menu" + at, 0, "in a round", round[round.size() / 2], "cores", 1.5},
      resting.menu));
  Report(MedianRun({"Cores busy in a paused game" + at, 0, "its goal", 0.25, "cores", 1},
                   resting.paused));
}

const bool kAt720 = Add("whole game at 720", [] { PlayThrough(1280, 720); });
const bool kAt1080 = Add("whole game at 1080", [] { PlayThrough(1920, 1080); });
const bool kRestingAt720 = Add("resting at 720", [] { Rest(1280, 720); });
const bool kRestingAt1080 = Add("resting at 1080", [] { Rest(1920, 1080); });

}  // namespace
}  // namespace wex::bench
