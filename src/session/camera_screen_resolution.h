#pragma once

#include "services/vocabulary.h"

namespace wex {

/// Keeps the main camera's view as wide as it was at the start, or else shifts it, when the shape
/// of the screen changes.
class CameraScreenResolution : public platform::Component {
 public:
  bool maintainWidth = true;
  /// Which edge of the view stays where it is: -1, 1, or 0 for its middle.
  int adaptPosition = 0;

  void OnStarted() override;
  void FrameStep() override;

 private:
  float defaultWidth = 0;
  float defaultHeight = 0;
  Vec3 CameraPos;
};

}  // namespace wex
