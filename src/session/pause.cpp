/*
 * Decides by the present time scale: one above zero is stored before time is held, so resuming
 * brings back that speed and not a fixed one.
 */
#include "session/pause.h"

#include "platform/clock.h"
#include "platform/input/input.h"

namespace wex {

void Pause::OnStarted() { platform::SetTimeScale(kBriskTimeScale); }

void Pause::FrameStep() {
  if (platform::KeyWentDown(platform::Key::Escape)) PauseGame();
}

void Pause::PauseGame() {
  if (platform::TimeScale() > 0) {
    temptimeScale = platform::TimeScale();
    platform::SetTimeScale(0);
  } else {
    UnPauseGame();
  }
}

void Pause::UnPauseGame() const { platform::SetTimeScale(temptimeScale); }

}  // namespace wex
