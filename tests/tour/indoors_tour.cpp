/*
 * Walks the indoor rooms once per language and captures each stop.
 */
#include <set>

#include "support/indoor_rooms.h"

namespace wex::testing {
namespace {

class IndoorsTour : public IndoorRooms {
 protected:
  void CaptureAll(const std::string& language, const std::string& suffix) {
    std::set<std::string> seen;
    Walk(language, [&](const std::string& stop, const auto& /*buttons*/) {
      // A stop met again is skipped, so the picture from its first visit is not taken a second
      // time.
      if (!seen.insert(stop).second) return;
      RunFor(0.5s);
      Capture("indoors_" + stop + suffix);
    });
  }
};

TEST_F(IndoorsTour, InEnglish) { CaptureAll("gb", ""); }

TEST_F(IndoorsTour, InGerman) { CaptureAll("d", "_german"); }

}  // namespace
}  // namespace wex::testing
