#pragma once

#include "services/vocabulary.h"

namespace platform {
class SpriteRenderer;
}

namespace wex {

/// Fades its sprite in or out; one that has faded out removes its object.
class FadeScript : public platform::Component {
 public:
  float duration = 3;
  bool fadeOut = true;
  /// None: the object's own.
  Ref<platform::SpriteRenderer> sr;

  void OnStarted() override;
  void FrameStep() override;

 private:
  double startTime = 0;
};

}  // namespace wex
