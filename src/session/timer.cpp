/*
 * Sums the seconds it is fed against a wait; a single wait stays expired until restarted, a
 * repeating one starts from 0.
 */
#include "session/timer.h"

namespace wex {

void Timer::SetWaitTime(float seconds, bool repeating) {
  waitTime = seconds;
  Repeating = repeating;
  Restart();
}

void Timer::UpdateTimer(float seconds) {
  if (waitTime <= 0 || expired == kExpired) return;
  timer += seconds;
  if (timer <= waitTime) return;
  if (Repeating) {
    // The overshoot is dropped: fed 0.3 at a time, a wait of 1 lasts 1.2.
    timer = 0;
  } else {
    expired = kExpired;
  }
}

void Timer::Restart() {
  timer = 0;
  expired = kRunning;
}

void Timer::Reset() {
  waitTime = 0;
  Restart();
}

}  // namespace wex
