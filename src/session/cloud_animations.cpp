/*
 * Starts a cloud's clearing animation, waits a fixed time, and then raises the stored level and
 * moves the map on.
 */
#include "session/cloud_animations.h"

#include "frontend/presstoplay.h"
#include "platform/animation/animator.h"
#include "platform/graphics/camera.h"
#include "services/user_settings.h"

namespace wex {

void CloudAnimations::Remove(std::string_view trigger) {
  Object().Get<platform::Animator>()->SetTrigger(trigger);
  StartRoutine(cloudFinishedDelayed());
}

platform::Routine CloudAnimations::cloudFinishedDelayed() {
  co_await platform::Seconds{kClearingTime};
  // Saved before the menu is looked up, so the level counts even when there is no camera or menu.
  UserSettings::SaveGamerMaxShownLevel(UserSettings::gamerMaxShownLevel + 1);
  if (auto camera = platform::Camera::Main()) {
    if (auto menu = camera->Object().Get<presstoplay>()) menu->Progressmap();
  }
}

}  // namespace wex
