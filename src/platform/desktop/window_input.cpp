/*
 * Turns SDL's events into calls of the game's `feed` functions, a request to quit or a switch of
 * the full screen. `Poll` drains the event queue and `Handle` sorts each event by type. Mouse and
 * touch both end up as numbered fingers, their positions taken through `Window::ToScreen` to the
 * game's screen.
 */
#include "platform/desktop/window_input.h"

#include "platform/engine.h"
#include "platform/graphics/camera.h"
#include "platform/input/input.h"

namespace platform {
namespace {

constexpr int kMouseFinger = 0;

constexpr std::pair<SDL_Keycode, Key> kKeys[] = {
    {SDLK_ESCAPE, Key::Escape},
    {SDLK_AC_BACK, Key::Escape},
    {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter},
    {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, Key::Delete},
    {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},
    {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},
    {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},
    {SDLK_s, Key::S},
    {SDLK_m, Key::M},
    {SDLK_h, Key::H},
    {SDLK_c, Key::C},
    {SDLK_x, Key::X},
};

/// F11, or Alt and Enter, as on most desktops.
bool SwitchesFullScreen(const SDL_Keysym& key) {
  const bool enter = key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER;
  return key.sym == SDLK_F11 || (enter && (key.mod & KMOD_ALT) != 0);
}

void HandleKey(const SDL_KeyboardEvent& event) {
  for (const auto& [code, key] : kKeys) {
    // A key that is not in the table does nothing here. The repeats of a held key count as
    // pressed, so they reach `feed::KeyDown` again.
    if (code == event.keysym.sym) (event.state == SDL_PRESSED ? feed::KeyDown : feed::KeyUp)(key);
  }
}

/// The sensor measures the push against gravity; the game wants to know where gravity pulls.
void HandleTilt(const SDL_SensorEvent& event) {
  // In units of g: a device lying on its back reads about (0, 0, 9.8), which becomes (0, 0, -1).
  feed::Tilt(Vec3{event.data[0], event.data[1], event.data[2]} / -SDL_STANDARD_GRAVITY);
}

/// A press on one of the bars is none.
void PutDown(int finger, Vec2 position) {
  const Rect screen{0, 0, static_cast<float>(ScreenWidth()), static_cast<float>(ScreenHeight())};
  // Only the press is checked: moves and releases are passed on from anywhere, so a drag begun on
  // the screen may end on a bar.
  if (screen.Contains(position)) feed::FingerDown(finger, position);
}

}  // namespace

WindowInput::WindowInput(Window& window) : window(window) {
  SDL_StartTextInput();
  // Without sensors the rest of the input still works, and no tilt is reported.
  if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) return;
  // Stops at the first accelerometer that opens; one that fails to open leaves the pointer null,
  // and the search goes on.
  for (int index = 0; index < SDL_NumSensors() && !accelerometer; ++index) {
    if (SDL_SensorGetDeviceType(index) == SDL_SENSOR_ACCEL)
      accelerometer.reset(SDL_SensorOpen(index));
  }
}

void WindowInput::Poll() {
  for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
}

void WindowInput::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      return RequestQuit();
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return HandleMouseButton(event.button);
    case SDL_MOUSEMOTION: {
      const Vec2 position = MouseOnScreen(event.motion.x, event.motion.y);
      feed::FingerMoved(kMouseFinger, position);
      return feed::Hover(position);
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      return HandleTouch(event.tfinger);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (!SwitchesFullScreen(event.key.keysym)) return HandleKey(event.key);
      // Without the check for repeats, holding the keys down would switch back and forth.
      if (event.type == SDL_KEYDOWN && !event.key.repeat) window.SwitchFullScreen();
      return;
    case SDL_TEXTINPUT:
      return feed::Text(event.text.text);
    case SDL_SENSORUPDATE:
      return HandleTilt(event.sensor);
    default:
      return;
  }
}

void WindowInput::HandleMouseButton(const SDL_MouseButtonEvent& event) {
  if (event.button != SDL_BUTTON_LEFT) return;
  const Vec2 position = MouseOnScreen(event.x, event.y);
  (event.state == SDL_PRESSED ? PutDown : feed::FingerUp)(kMouseFinger, position);
}

void WindowInput::HandleTouch(const SDL_TouchFingerEvent& event) {
  // A touchpad reports fingers too, but they are not on the screen.
  if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
  // SDL gives touches as fractions of the window: 0.5 across a window 1280 wide is 640 in mouse
  // units.
  const Vec2 position = window.ToScreen({event.x * window.Size().x, event.y * window.Size().y});
  const auto [finger, isNew] = fingers.try_emplace({event.touchId, event.fingerId});
  if (isNew) finger->second = ++lastFinger;
  if (event.type == SDL_FINGERDOWN) {
    PutDown(finger->second, position);
  } else if (event.type == SDL_FINGERMOTION) {
    feed::FingerMoved(finger->second, position);
  } else {
    feed::FingerUp(finger->second, position);
    // Forgotten once lifted, so a later touch for which SDL uses the same id gets a new number.
    fingers.erase(finger);
  }
}

Vec2 WindowInput::MouseOnScreen(int x, int y) const {
  return window.ToScreen({static_cast<float>(x), static_cast<float>(y)});
}

}  // namespace platform
