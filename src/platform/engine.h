#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/device/device.h"
#include "platform/net/network_config.h"

namespace platform {

/// What a run is given by whoever starts it: the desktop, or a test.
struct EngineConfig {
  std::string resourceFolder;  ///< what the asset build made
  std::string saveFolder;      ///< the persistent data folder
  std::string galleryFolder;
  Device device;
  NetworkConfig network;
  int screenWidth = 1920;
  int screenHeight = 1080;
  std::uint32_t seed = 0;
  /// Ticks of 100 ns. Without one, the wall clock moves with the frames from a fixed date.
  std::function<std::int64_t()> wallClock;
};

/// One run of the game, from the first scene to the last. There is one at a time, and the
/// platform's free functions all speak of it.
class Engine {
 public:
  explicit Engine(EngineConfig config);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  /// Moves the game on by a sixtieth of a second. `draw`, if any, is called at its place.
  void RunFrame(const std::function<void()>& draw = {});
  /// Runs `OnAppQuit` of every switched-on component.
  void Quit();
};

const EngineConfig& Config();

/// Asks whoever runs the engine to end the run after this frame.
void RequestQuit();
bool QuitRequested();

/// Calls `step` once a frame for the rest of the run, right after the input is read.
void EveryFrame(std::function<void()> step);
/// Calls `step` when the run ends, after the last object is gone. The latest is called first.
void AtEngineEnd(std::function<void()> step);

/// The run's one `T`: made on first use, gone when the run ends.
template <class T>
T& PerRun() {
  static std::optional<T> state;
  if (!state) [[unlikely]] {
    state.emplace();
    AtEngineEnd([] { state.reset(); });
  }
  return *state;
}

}  // namespace platform
