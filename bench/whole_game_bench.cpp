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

  void ThroughEveryScene() {
    Launch();
    ArriveInMenu();
    StartGameFromMenu();
    RunFor(3s);
    Hero().AdjustHealth(-1000);
    RunUntilScene("Final Scene");
    RunFor(2s);
    OpenMenu();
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
  SceneView view;
  std::string scene;
  Clock::time_point frameStart = Clock::now();
};

const bool kAdded = Add("whole game", [] {
  Window window("WeX benchmark");
  SDL_RenderClear(window.SdlRenderer());
  SDL_RenderPresent(window.SdlRenderer());
  const double emptyWindow = testing::PeakMegabytesOf("self");

  Visit visit(window);
  visit.ThroughEveryScene();
  visit.AMinuteOfRound14();
  std::ranges::sort(visit.frames);
  Report({"The worst frame of a minute of round 14, drawn", visit.frames.back(), "the median",
          visit.frames[visit.frames.size() / 2], "ms", 3});
  Report({"The slowest change of scene", visit.slowestSceneChange, "its budget", 250, "ms", 1});
  Report({"Peak memory above an empty window's", testing::PeakMegabytesOf("self") - emptyWindow,
          "its budget", 200, "MB", 1});
});

}  // namespace
}  // namespace wex::bench
