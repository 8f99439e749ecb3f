#pragma once

#include "services/vocabulary.h"
#include "support/engine_test.h"

namespace wex::testing {

/// Plays the shipped scenes.
class Play : public EngineTest {
 protected:
  /// Starts the game as `main` does, and runs to the splash scene's first frame.
  void Launch();
  /// Runs until that scene is the active one and has had its first frame.
  bool RunUntilScene(std::string_view name, Duration limit = 30s);
};

}  // namespace wex::testing
