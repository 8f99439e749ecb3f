/*
 * Keeps the state of fingers, pointer, keys and tilt, and answers the game's questions about them.
 * The `feed` functions change the held state at once and record presses and releases as unread in
 * two readers. `frame::ReadInput` and `frame::ReadPhysicsInput` each turn one reader's unread
 * changes into its seen ones, and the "just now" queries pick a reader by `InPhysicsStep`. Held
 * keys, the held pointer and the tilt come straight from the shared state, so they don't wait for
 * a read.
 */
#include "platform/input/input.h"

#include <algorithm>
#include <bitset>
#include <map>
#include <optional>
#include <utility>

#include "platform/clock.h"
#include "platform/engine.h"
#include "platform/frame_steps.h"

namespace platform {
namespace {

/// How far the arrow keys tilt a device that has no accelerometer.
constexpr float kKeyTilt = 0.5f;

using KeySet = std::bitset<32>;
using Fingers = std::map<int, Vec2>;

/// What has happened since a reader last looked.
struct Changes {
  std::vector<Touch> touches;
  std::optional<Vec2> pointerPress;
  bool pointerRelease = false;
  KeySet keyPresses;
};

/// Frames and physics steps come at different rates, so each has its own account of the input.
struct Reader {
  Changes unread;
  Changes seen;
  // Where this reader last saw each finger, which is what tells `Moved` from `Stationary`.
  Fingers lastSeen;

  void Read(const Fingers& fingers) {
    seen = std::exchange(unread, {});
    for (const Touch& touch : seen.touches) lastSeen[touch.finger] = touch.position;
    for (const auto& [finger, position] : fingers) {
      // A finger with an event of its own gets no second entry here. If it also moved after its
      // press, `lastSeen` still holds the place of the press, so the next read reports `Moved`.
      if (std::ranges::count(seen.touches, finger, &Touch::finger) > 0) continue;
      const bool moved = std::exchange(lastSeen[finger], position) != position;
      seen.touches.push_back(
          {finger, position, moved ? TouchPhase::Moved : TouchPhase::Stationary});
    }
    // A lifted finger is forgotten, so a later touch with the same number is not compared with the
    // old place.
    std::erase_if(lastSeen, [&](const auto& each) { return !fingers.contains(each.first); });
  }
};

struct Input {
  Fingers fingers;
  std::optional<int> pointerFinger;
  Vec2 pointer;
  KeySet keys;
  // Empty until the first `feed::Tilt`; from then on the arrow keys no longer stand in for it.
  std::optional<Vec3> tilt;
  Orientation orientation = Orientation::LandscapeLeft;
  std::vector<Keystroke> unreadKeystrokes;
  std::vector<Keystroke> keystrokes;
  Reader frames;
  Reader physicsSteps;

  template <class Change>
  void Record(Change change) {
    change(frames.unread);
    // While time stands still no physics step comes, and its taps would go stale.
    if (TimeScale() > 0) change(physicsSteps.unread);
  }
};

const Changes& JustNow() {
  const Input& input = PerRun<Input>();
  return InPhysicsStep() ? input.physicsSteps.seen : input.frames.seen;
}

std::size_t Bit(Key key) { return static_cast<std::size_t>(key); }

float Axis(Key less, Key more) {
  // A key pressed and released between two reads is no longer held, but still counts as pushed for
  // one read. Opposite keys cancel out.
  const auto pushed = [](Key key) { return KeyHeld(key) || KeyWentDown(key) ? 1.0f : 0.0f; };
  return pushed(more) - pushed(less);
}

}  // namespace

const std::vector<Touch>& Touches() { return JustNow().touches; }

// A press reports the place where it happened, even if the pointer has moved on since.
Vec2 PointerPosition() { return JustNow().pointerPress.value_or(PerRun<Input>().pointer); }

bool PointerHeld() { return PerRun<Input>().pointerFinger.has_value(); }

bool PointerWentDown() { return JustNow().pointerPress.has_value(); }

bool PointerWentUp() { return JustNow().pointerRelease; }

bool KeyHeld(Key key) { return PerRun<Input>().keys[Bit(key)]; }

bool KeyWentDown(Key key) { return JustNow().keyPresses[Bit(key)]; }

Vec2 ArrowKeys() {
  return Vec2{Axis(Key::Left, Key::Right), Axis(Key::Down, Key::Up)}.Normalized();
}

const std::vector<Keystroke>& Keystrokes() { return PerRun<Input>().keystrokes; }

Vec3 Acceleration() { return PerRun<Input>().tilt.value_or(ArrowKeys() * kKeyTilt); }

Orientation ScreenOrientation() { return PerRun<Input>().orientation; }

void feed::FingerDown(int finger, Vec2 position) {
  Input& input = PerRun<Input>();
  // A second press of a finger that is already down is dropped whole, so it records no second
  // `Began`.
  if (!input.fingers.emplace(finger, position).second) return;
  // Only a new press can claim the pointer. When the pointer's finger lifts while another stays
  // down, that other one does not take over.
  const bool isPointer = !input.pointerFinger;
  if (isPointer) {
    input.pointerFinger = finger;
    input.pointer = position;
  }
  input.Record([&](Changes& changes) {
    changes.touches.push_back({finger, position, TouchPhase::Began});
    if (isPointer) changes.pointerPress = position;
  });
}

void feed::FingerMoved(int finger, Vec2 position) {
  Input& input = PerRun<Input>();
  if (input.fingers.contains(finger)) input.fingers[finger] = position;
  if (input.pointerFinger == finger) input.pointer = position;
}

void feed::FingerUp(int finger, Vec2 position) {
  // Must come before the pointer's finger is reset, or the pointer would miss the place of the
  // release.
  FingerMoved(finger, position);
  Input& input = PerRun<Input>();
  if (input.fingers.erase(finger) == 0) return;
  const bool isPointer = input.pointerFinger == finger;
  if (isPointer) input.pointerFinger.reset();
  input.Record([&](Changes& changes) {
    changes.touches.push_back({finger, position, TouchPhase::Ended});
    // Keeps an earlier release when another finger lifts before the next read.
    changes.pointerRelease = changes.pointerRelease || isPointer;
  });
}

void feed::Hover(Vec2 position) {
  if (!PointerHeld()) PerRun<Input>().pointer = position;
}

void feed::KeyDown(Key key) {
  Input& input = PerRun<Input>();
  // Queued before the test for a held key, so text fields get the repeats while `KeyWentDown` sees
  // only the first press.
  input.unreadKeystrokes.push_back({.key = key});
  if (input.keys[Bit(key)]) return;
  input.keys.set(Bit(key));
  input.Record([&](Changes& changes) { changes.keyPresses.set(Bit(key)); });
}

void feed::KeyUp(Key key) { PerRun<Input>().keys.reset(Bit(key)); }

void feed::Text(std::string utf8) {
  if (!utf8.empty()) PerRun<Input>().unreadKeystrokes.push_back({.text = std::move(utf8)});
}

void feed::Tilt(Vec3 acceleration, Orientation orientation) {
  PerRun<Input>().tilt = acceleration;
  PerRun<Input>().orientation = orientation;
}

void frame::ReadInput() {
  Input& input = PerRun<Input>();
  input.frames.Read(input.fingers);
  // Keystrokes have one queue, emptied per frame; physics steps see the list of the latest frame.
  input.keystrokes = std::exchange(input.unreadKeystrokes, {});
}

void frame::ReadPhysicsInput() {
  Input& input = PerRun<Input>();
  input.physicsSteps.Read(input.fingers);
}

}  // namespace platform
