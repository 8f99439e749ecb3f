/*
 * Times finding one object by name and by tag, first beside 100 others and then with a siege and
 * 10,000 more added. The second figure may be at most 1.25 times the first.
 */
#include <benchmark/benchmark.h>

#include "report.h"
#include "stage.h"

namespace wex::bench {
namespace {

void AddObjects(int count) {
  for (int i = 0; i < count; ++i) {
    platform::CreateObject("object " + std::to_string(i)).SetTag("tag " + std::to_string(i % 10));
  }
}

double LookUpNanoseconds() {
  // One figure covers both look-ups together: 0.0002 ms becomes 200 ns.
  return 1e6 * Milliseconds([] {
           benchmark::DoNotOptimize(platform::Find("GameEngine"));
           benchmark::DoNotOptimize(platform::FindWithTag("GameEngine"));
         });
}

const bool kAdded = Add("look-up", [] {
  Stage stage;
  AddObjects(100);
  platform::CreateObject("GameEngine").SetTag("GameEngine");
  const double amongFew = LookUpNanoseconds();
  stage.StartSiege(250);
  AddObjects(10'000);
  Report({"Look-up by name and tag, a level and 10,000 objects", LookUpNanoseconds(), "100 objects",
          amongFew, "ns", 1.25});
});

}  // namespace
}  // namespace wex::bench
