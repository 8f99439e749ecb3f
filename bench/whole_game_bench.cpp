#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/desktop/frame_pacer.h"
#include "platform/desktop/scene_view.h"
#include "platform/desktop/window.h"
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

/// Plays in the real window at the real pace, and notes how long each frame takes.
class Visit : public Stage {
 public:
  std::vector<double> frames;
  double slowestSceneChange = 0;

  explicit Visit(Window& window) : view(window) {
    draw = [this, &window] {
      view.Draw();
      FinishDrawing(window);
      // From the end of the last drawing, so that the change of scene after it is counted.
      frames.push_back((Clock::now() - frameStart) / 1.0ms);
      if (std::exchange(scene, ActiveSceneName()) != ActiveSceneName() && frames.size() > 2) {
        slowestSceneChange = std::max(slowestSceneChange, frames.back());
      }
      std::this_thread::sleep_until(frameStart + FramePacer::kFrame);
      frameStart = Clock::now();
    };
  }

  /// What the process holds once the menu has settled, on its first visit and on its second.
  double menuFirst = 0;
  double menuSecond = 0;

  void ThroughEveryScene() {
    Launch();
    ArriveInMenu();
    menuFirst = SettledMegabytes();
    StartGameFromMenu();
    RunFor(3s);
    Hero().AdjustHealth(-1000);
    RunUntilScene("Final Scene");
    RunFor(2s);
    OpenMenu();
    menuSecond = SettledMegabytes();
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

  SceneView view;
  std::string scene;
  Clock::time_point frameStart = Clock::now();
};

void PlayThrough(int width, int height) {
  Window window("WeX benchmark");
  Resize(window, width, height);
  SDL_RenderClear(window.SdlRenderer());
  SDL_RenderPresent(window.SdlRenderer());
  const double emptyWindow = testing::PeakMegabytesOf("self");

  Visit visit(window);
  visit.ThroughEveryScene();
  visit.AMinuteOfRound14();
  std::ranges::sort(visit.frames);
  const std::string at = ", " + std::to_string(width) + " by " + std::to_string(height);
  Report({"The worst frame of a minute of round 14, drawn" + at, visit.frames.back(), "the median",
          visit.frames[visit.frames.size() / 2], "ms", 3});
  Report(
      {"The slowest change of scene" + at, visit.slowestSceneChange, "its budget", 250, "ms", 1});
  const double peak = testing::PeakMegabytesOf("self");
  Report(
      {"Peak memory above an empty window's" + at, peak - emptyWindow, "its budget", 150, "MB", 1});
  Report({"Peak memory of the whole process" + at, peak, "its budget", 250, "MB", 1});
  Report({"Memory in the menu, on its second visit" + at, visit.menuSecond, "on its first",
          visit.menuFirst, "MB", 1});
}

const bool kAt720 = Add("whole game at 720", [] { PlayThrough(1280, 720); });
const bool kAt1080 = Add("whole game at 1080", [] { PlayThrough(1920, 1080); });

}  // namespace
}  // namespace wex::bench
