/*
 * Records the main camera's position and half extents at the start and works from them in each
 * frame, so that shifts do not add up.
 */
#include "session/camera_screen_resolution.h"

#include "platform/graphics/camera.h"

namespace wex {

void CameraScreenResolution::OnStarted() {
  const auto camera = platform::Camera::Main();
  CameraPos = camera->Object().Position();
  defaultHeight = camera->orthographicSize;
  defaultWidth = camera->orthographicSize * camera->Aspect();
}

void CameraScreenResolution::FrameStep() {
  const auto camera = platform::Camera::Main();
  Vec3 shift;
  if (maintainWidth) {
    // A start size of 5 at aspect 2 gives a half width of 10; at aspect 1 the size becomes 10 and
    // shift.y -5.
    camera->orthographicSize = defaultWidth / camera->Aspect();
    shift.y = defaultHeight - camera->orthographicSize;
  } else {
    shift.x = defaultWidth - camera->orthographicSize * camera->Aspect();
  }
  camera->Object().SetPosition(CameraPos + shift * static_cast<float>(adaptPosition));
}

}  // namespace wex
