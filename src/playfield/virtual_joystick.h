#pragma once

#include "services/vocabulary.h"

namespace platform {
class Widget;
}

namespace wex {

/// The on-screen stick: an image whose first child is the knob. While no finger is on it, the
/// arrow keys push it.
class VirtualJoystick : public platform::Component {
 public:
  /// Where it is pushed: at most 1 long.
  Vec3 InputDirection;

  /// Whether the stick is in use. Its object is shown exactly then.
  bool GetEnabled() const { return joystickEnabled; }
  void SetEnabled(bool on);

  /// In interface units.
  float GetWidth() const;
  float GetHeight() const;
  Vec3 GetPosition() const;

  void OnStarted() override;
  void FrameStep() override;
  void OnPointerDown(const platform::PointerEvent& event) override;
  void OnDrag(const platform::PointerEvent& event) override;
  void OnPointerUp(const platform::PointerEvent& event) override;

 private:
  enum class Holder { Nobody, Finger, Keys };

  void Push(Vec2 direction, Holder by);

  Ref<platform::Widget> bgImage;
  Ref<platform::Widget> joystickImg;
  bool joystickEnabled = true;
  Holder holder = Holder::Nobody;
};

}  // namespace wex
