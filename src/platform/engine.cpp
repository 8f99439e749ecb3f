/*
 * Owns the single run and fixes the order of a frame: clock and input, physics, components, GUI,
 * drawing, then destruction and scene changes. The free functions reach the run through
 * `CurrentRun`, and state made by `PerRun` registers its own removal in `atEnd`.
 */
#include "platform/engine.h"

#include <vector>

#include "platform/frame_steps.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/scene/world.h"

namespace platform {
namespace {

constexpr int kGuiPasses = 2;

struct Run {
  EngineConfig config;
  bool quitRequested = false;
  std::vector<std::function<void()>> everyFrame;
  std::vector<std::function<void()>> atEnd;
};

std::optional<Run> run;

// Throws before an engine is made and after it has ended.
Run& CurrentRun() {
  if (!run) throw Failure("no engine is running");
  return *run;
}

}  // namespace

Engine::Engine(EngineConfig config) {
  if (run) throw Failure("an engine is already running");
  run.emplace().config = std::move(config);
  SeedRandom(run->config.seed);
}

Engine::~Engine() {
  // Objects go first, while the configuration and the per-run state that they may use still exist.
  PerRun<World>().DestroyEverything();
  while (!run->atEnd.empty()) {
    // Taken off the list before it is called, so a step may safely register another, which then
    // runs next.
    const auto step = std::move(run->atEnd.back());
    run->atEnd.pop_back();
    step();
  }
  run.reset();
}

void Engine::RunFrame(const std::function<void()>& draw) {
  World& world = PerRun<World>();
  frame::AdvanceClock();
  frame::ReadInput();
  // Works on a copy, since a step may call `EveryFrame` and so move the list's storage. A step
  // added here first runs in the next frame.
  for (const auto& step : std::vector(run->everyFrame)) Guarded(step);
  world.StartNewcomers();

  // May run several times in a frame or not at all, depending on how many steps are due.
  while (frame::BeginPhysicsStep()) {
    frame::ReadPhysicsInput();
    world.PhysicsStep();
    frame::Simulate();
    frame::EndPhysicsStep();
  }

  Guarded(frame::DeliverPointerEvents);
  world.FrameStep();
  world.scheduler.ResumeDue();
  world.StartNewcomers();
  frame::Animate();
  for (int pass = 0; pass < kGuiPasses; ++pass) {
    frame::BeginGuiPass(pass);
    world.GuiPass();
  }

  frame::PlaceCanvases();
  frame::InterpolateBodies();
  frame::AdvanceAudio();
  if (draw) Guarded(draw);

  // Destruction waits until after drawing, and memory is freed last, once the scene change is
  // over.
  world.DestroyDue();
  frame::ChangeSceneIfDue();
  world.FreeDestroyed();
}

void Engine::Quit() { PerRun<World>().AnnounceQuit(); }

const EngineConfig& Config() { return CurrentRun().config; }

// Only sets a flag; the current frame still runs to its end.
void RequestQuit() { CurrentRun().quitRequested = true; }

bool QuitRequested() { return CurrentRun().quitRequested; }

void EveryFrame(std::function<void()> step) { CurrentRun().everyFrame.push_back(std::move(step)); }

void AtEngineEnd(std::function<void()> step) { CurrentRun().atEnd.push_back(std::move(step)); }

}  // namespace platform
