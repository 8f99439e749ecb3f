#pragma once

#include "platform/scene/component.h"
#include "platform/scene/event.h"

namespace wex {

/// Stands on an achievement's or a new level's animation, and tells when that is over.
class AchievementEvents : public platform::Component {
 public:
  using AchievementCallback = platform::Event<>;

  AchievementCallback achievementCallback;

  /// For the animation's last event.
  void AchievementFinished() { achievementCallback.Raise(); }
};

}  // namespace wex
