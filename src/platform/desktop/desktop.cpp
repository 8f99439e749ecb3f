#include "platform/desktop/desktop.h"

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <memory>
#include <random>
#include <thread>
#include <utility>

#include "platform/desktop/folders.h"
#include "platform/desktop/frame_pacer.h"
#include "platform/desktop/scene_view.h"
#include "platform/desktop/sound_device.h"
#include "platform/desktop/window_input.h"
#include "platform/engine.h"
#include "platform/graphics/sprite.h"
#include "platform/log.h"
#include "platform/strings.h"

namespace platform {
namespace {

using Clock = FramePacer::Clock;

constexpr std::string_view kIcon = "Sprites/Icon";

std::atomic<bool> signalled = false;

void QuitOnSignals() {
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    std::signal(signal, [](int) { signalled = true; });
  }
  // A write to a display that has gone must fail, and not end the program unheard.
  std::signal(SIGPIPE, SIG_IGN);
}

/// The engine while its loop runs, and whether it is inside a frame.
Engine* runningEngine = nullptr;
bool inFrame = false;

/// The window system's library ends the program when it loses its display, from inside whatever
/// call noticed. Then the game stores what it holds, as at a quit, and ends at once: what the
/// libraries would do on the way out can take seconds.
void EndWithTheWindowSystem() {
  Engine* const engine = std::exchange(runningEngine, nullptr);
  if (!engine) return;
  Warn("The window system has gone, so the game has stored what it held and ended");
  engine->Quit();
  // Taken apart in the middle of a frame, it would pull the ground from under that frame.
  if (!inFrame) std::destroy_at(engine);
  std::_Exit(EXIT_FAILURE);
}

/// Holds `engine` ready for the end above while it lives.
class EndsWithTheWindowSystem {
 public:
  explicit EndsWithTheWindowSystem(Engine& engine) {
    // Last, so that it runs before the rest of what an exit runs.
    if (!registered) std::atexit(EndWithTheWindowSystem);
    registered = true;
    runningEngine = &engine;
  }
  ~EndsWithTheWindowSystem() { runningEngine = nullptr; }
  EndsWithTheWindowSystem(const EndsWithTheWindowSystem&) = delete;
  EndsWithTheWindowSystem& operator=(const EndsWithTheWindowSystem&) = delete;

 private:
  static inline bool registered = false;
};

/// Reads the date once, and from then on counts with the steady clock.
std::function<Ticks()> SteadyWallClock() {
  using Tick = std::chrono::duration<Ticks, std::ratio<1, kTicksPerSecond>>;
  const auto date = std::chrono::system_clock::now().time_since_epoch();
  return [date, start = Clock::now()] {
    return std::chrono::duration_cast<Tick>(date + (Clock::now() - start)).count();
  };
}

EngineConfig DesktopConfig(const std::string& name) {
  return {.resourceFolder = FindResourceFolder(name),
          .saveFolder = FindSaveFolder(name),
          .galleryFolder = FindGalleryFolder(),
          .device = DescribeThisComputer(name),
          .network = NetworkConfig::ForPlay(),
          .seed = std::random_device()(),
          .wallClock = SteadyWallClock()};
}

void RunUntilQuit(Engine& engine, Window& window, const std::function<void()>& setUp) {
  SoundDevice sound;
  SceneView view(window);
  WindowInput input(window);
  setUp();
  // The first scene comes in at the end of a frame, and before it there is nothing to draw.
  engine.RunFrame();

  const std::function<void()> draw = [&] { view.Draw(); };
  FramePacer pacer(Clock::now());
  const EndsWithTheWindowSystem guard(engine);
  while (!QuitRequested() && !signalled) {
    std::this_thread::sleep_until(pacer.NextFrame());
    input.Poll();
    for (int due = pacer.TakeDueFrames(Clock::now()); due > 0 && !QuitRequested(); --due) {
      inFrame = true;
      engine.RunFrame(due == 1 ? draw : nullptr);
      inFrame = false;
      sound.Update();
    }
  }
  engine.Quit();
}

}  // namespace

int RunOnDesktop(const std::string& title, const std::function<void()>& setUp) {
  QuitOnSignals();
  try {
    EngineConfig config = DesktopConfig(ToLower(title));
    Window window(title);
    Engine engine(std::move(config));
    if (SpriteExists(kIcon)) window.SetIcon(LoadTexture(kIcon)->Pixels());
    RunUntilQuit(engine, window, setUp);
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    Warn(error.what());
    return EXIT_FAILURE;
  }
}

}  // namespace platform
