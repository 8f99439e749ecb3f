/*
 * Relates the configured screen to the world that the main camera shows. Both have y upwards, and
 * half the screen's height stands for orthographicSize world units, so the two conversions undo
 * each other.
 */
#include "platform/graphics/camera.h"

#include "platform/engine.h"
#include "platform/frame_steps.h"
#include "platform/scene/scene.h"

namespace platform {

int ScreenWidth() { return Config().screenWidth; }

int ScreenHeight() { return Config().screenHeight; }

Vec2 ScreenSize() {
  return {static_cast<float>(ScreenWidth()), static_cast<float>(ScreenHeight())};
}

Rect WholeScreen() { return {0, 0, ScreenSize().x, ScreenSize().y}; }

Ref<Camera> Camera::Main() {
  // Index order decides between several enabled cameras; with none the result is null, which
  // callers must check.
  for (Component* camera : IndexOf<Camera>()) {
    if (camera->Enabled()) return static_cast<Camera*>(camera);
  }
  return nullptr;
}

float Camera::Aspect() const { return ScreenSize().x / ScreenSize().y; }

Rect Camera::View() const {
  return Rect::Around(Object().Position().Xy(), Vec2{Aspect(), 1} * (2 * orthographicSize));
}

Vec2 Camera::ScreenToWorld(Vec2 point) const {
  // The height alone sets the scale, as the width follows from Aspect. At size 5 and 1080 pixels,
  // a point 540 above the middle is 5 units up.
  return Object().Position().Xy() +
         (point - ScreenSize() / 2) * (2 * orthographicSize) / ScreenSize().y;
}

Vec2 Camera::WorldToScreen(Vec2 point) const {
  return ScreenSize() / 2 +
         (point - Object().Position().Xy()) * ScreenSize().y / (2 * orthographicSize);
}

void Camera::OnShown() { frame::PlaceCanvases(); }

}  // namespace platform
