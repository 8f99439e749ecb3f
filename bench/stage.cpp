/*
 * Sets up the siege that several benchmarks share, brings a window to an exact size, and waits for
 * drawing to finish.
 */
#include "stage.h"

#include <chrono>
#include <cstdlib>
#include <thread>

#include "platform/desktop/window.h"
#include "playfield/global_flock.h"
#include "playfield/player.h"
#include "playfield/property.h"

namespace wex::bench {

using namespace std::chrono_literals;

void Stage::StartSiege(int zombies) {
  StartEmptyLevel(0);
  Hero().SetEnabled(false);
  Hero().Object().SetPosition({100, 100});
  MakeBuildingsLast();
  GlobalFlock::Instance->CreateNormalZombies(zombies, false);
  RunFor(3s);
}

void Stage::MakeBuildingsLast() {
  // Reaches only the buildings that exist now, so call it after the level has started.
  for (const auto& building : platform::FindAllOfType<Property>()) {
    building->health = building->maxHealth = building->startHealth = 1'000'000;
  }
}

void Resize(platform::Window& window, int width, int height) {
  using Clock = std::chrono::steady_clock;
  SDL_Renderer* renderer = window.SdlRenderer();
  SDL_SetWindowSize(SDL_RenderGetWindow(renderer), width, height);
  const auto start = Clock::now();
  const auto done = [&] {
    SDL_Point size{};
    SDL_GetRendererOutputSize(renderer, &size.x, &size.y);
    return size.x == width && size.y == height;
  };
  // A new size may take effect only after window events have been handled, so they are pumped
  // while waiting. After 5 s without success the process ends with a failure, rather than measure
  // at another size.
  while (!done() && Clock::now() - start < 5s) {
    SDL_PumpEvents();
    std::this_thread::sleep_for(10ms);
  }
  if (!done()) _Exit(EXIT_FAILURE);
}

void FinishDrawing(const platform::Window& window) {
  const SDL_Rect one{0, 0, 1, 1};
  platform::Texel texel = 0;
  // The pixel can be handed over only once the drawing queued before it is done, which forces the
  // wait.
  SDL_RenderReadPixels(window.SdlRenderer(), &one, platform::kTexelFormat, &texel, sizeof texel);
}

}  // namespace wex::bench
