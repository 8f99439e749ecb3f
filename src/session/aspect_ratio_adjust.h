#pragma once

#include "services/vocabulary.h"

namespace wex {

/// Widens the main camera's view, once, so that a narrow screen sees as much as a 16:9 one.
class AspectRatioAdjust : public platform::Component {
 public:
  void OnStarted() override;
};

}  // namespace wex
