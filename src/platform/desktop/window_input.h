#pragma once

#include <map>
#include <utility>

#include "platform/desktop/window.h"

namespace platform {

/// Feeds the mouse, touches, keys, typed text and the accelerometer to the running game. F11, and
/// Alt with Enter, are the window's: they switch it to the full screen and back.
class WindowInput {
 public:
  explicit WindowInput(Window& window);

  /// Passes on what has happened since the last call. Closing the window asks the game to quit.
  void Poll();

 private:
  void Handle(const SDL_Event& event);
  void HandleMouseButton(const SDL_MouseButtonEvent& event);
  void HandleTouch(const SDL_TouchFingerEvent& event);
  Vec2 MouseOnScreen(int x, int y) const;

  Window& window;
  Owned<SDL_Sensor, SDL_SensorClose> accelerometer;
  /// The game's numbers for the fingers that are down.
  std::map<std::pair<SDL_TouchID, SDL_FingerID>, int> fingers;
  int lastFinger = 0;
};

}  // namespace platform
