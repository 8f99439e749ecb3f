#pragma once

#include "platform/scene/component.h"

namespace wex {

/// Runs game time a quarter faster, and holds or resumes it on the escape key.
class Pause : public platform::Component {
 public:
  void OnStarted() override;
  void FrameStep() override;

  /// Holds time, or resumes it when it is held.
  void PauseGame();
  void UnPauseGame() const;

 private:
  static constexpr float kBriskTimeScale = 1.25f;
  float temptimeScale = kBriskTimeScale;
};

}  // namespace wex
