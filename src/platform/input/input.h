#pragma once

#include <string>
#include <vector>

#include "platform/math.h"

namespace platform {

enum class TouchPhase { Began, Moved, Stationary, Ended };

/// A finger on the screen. The left mouse button is one too.
struct Touch {
  int finger = 0;
  Vec2 position;
  TouchPhase phase = TouchPhase::Began;
};

/// `Escape` is also the device's back key.
enum class Key {
  Escape,
  Enter,
  Backspace,
  Delete,
  Home,
  End,
  Left,
  Right,
  Up,
  Down,
  S,
  M,
  H,
  C,
  X
};

enum class Orientation { LandscapeLeft, LandscapeRight, Portrait };

// "Just now" is since the last frame, and inside a physics step since the last physics step, so
// either sees each press exactly once. A finger that came and went in between is listed as
// `Began` and then as `Ended`. Screen points have their origin at the lower left.

const std::vector<Touch>& Touches();
/// The pointer is the mouse, or the first finger down.
Vec2 PointerPosition();
bool PointerHeld();
bool PointerWentDown();
bool PointerWentUp();

bool KeyHeld(Key key);
bool KeyWentDown(Key key);
/// Where the arrow keys point: zero, or of length 1.
Vec2 ArrowKeys();

/// One stroke of the keyboard as a text field wants it: text, or else a key, repeats included.
struct Keystroke {
  std::string text;
  Key key = Key::Enter;
};
/// This frame's, in order.
const std::vector<Keystroke>& Keystrokes();

/// The tilt in units of gravity. Without an accelerometer the arrow keys stand in.
Vec3 Acceleration();
Orientation ScreenOrientation();

/// How the window, or a test, tells the platform what the user does. It shows from the next frame.
namespace feed {
void FingerDown(int finger, Vec2 position);
void FingerMoved(int finger, Vec2 position);
void FingerUp(int finger, Vec2 position);
/// The mouse has moved without a button held.
void Hover(Vec2 position);
/// Again for each repeat.
void KeyDown(Key key);
void KeyUp(Key key);
void Text(std::string utf8);
void Tilt(Vec3 acceleration, Orientation orientation = Orientation::LandscapeLeft);
}  // namespace feed

}  // namespace platform
