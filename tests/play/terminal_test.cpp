#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/resources.h"
#include "services/dont_destroy.h"
#include "support/play.h"

namespace wex::testing {
namespace {

using Terminal = Play;

bool Shows(const std::string& shown, const std::string& line) {
  return shown.find(line + "\n") != shown.npos;
}

/// Whoever started the game in a terminal finds its warnings and errors there, and the rest of the
/// log, such as each level's map, only after asking for it.
TEST_F(Terminal, ShowsWarningsAndErrorsAndTheRestWhenAskedFor) {
  PrepareRun();
  for (const bool asked : {false, true}) {
    if (asked) setenv("WEX_LOG", "all", 1);
    const std::string shown = ShownOnTerminal([&] {
      StartLevel(0);
      platform::LogMissingResource("Sprites/Nowhere");
    });
    unsetenv("WEX_LOG");
    EXPECT_TRUE(Shows(shown, "Missing resource: Sprites/Nowhere")) << shown;
    EXPECT_EQ(Shows(shown, DontDestroy::Instance->GridMap().front()), asked) << shown;
  }
}

}  // namespace
}  // namespace wex::testing
