#pragma once

#include "support/menu_play.h"

namespace platform {
class Window;
}

namespace wex::bench {

/// The shipped game, driven as the tests drive it.
class Stage : public testing::MenuPlay {
 public:
  /// The first level under a horde that can neither win nor die.
  void StartSiege(int zombies);
  static void MakeBuildingsLast();

 private:
  void TestBody() override {}
};

/// Gives the window that size, and waits until it has it.
void Resize(platform::Window& window, int width, int height);

/// Returns when all that has been drawn is done. Unlike presenting, it does not wait for a display.
void FinishDrawing(const platform::Window& window);

}  // namespace wex::bench
