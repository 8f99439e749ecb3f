#pragma once

#include "services/vocabulary.h"

namespace wex {

/// Keeps ripples, as its object's children, on the open water of whichever level is built.
class Waves : public platform::Component {
 public:
  void FrameStep() override;

 private:
  void AddRipple(Vec2 position);

  int shownLevel = -1;
};

}  // namespace wex
