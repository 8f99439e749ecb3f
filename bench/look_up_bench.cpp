#include <benchmark/benchmark.h>

#include "platform/engine.h"
#include "platform/scene/scene.h"
#include "report.h"

namespace wex::bench {
namespace {

double LookUpAmong(int objects) {
  const platform::Engine engine({});
  for (int i = 0; i < objects; ++i) {
    platform::CreateObject("object " + std::to_string(i)).SetTag("tag " + std::to_string(i % 10));
  }
  platform::CreateObject("needle").SetTag("Player");
  return Milliseconds([] {
    benchmark::DoNotOptimize(platform::Find("needle"));
    benchmark::DoNotOptimize(platform::FindWithTag("Player"));
  });
}

const bool kAdded = Add("look-up", [] {
  constexpr double kToNanoseconds = 1e6;
  Report({"Look-up by name and tag, 10,000 objects", LookUpAmong(10'000) * kToNanoseconds,
          "100 objects", LookUpAmong(100) * kToNanoseconds, "ns", 1.25});
});

}  // namespace
}  // namespace wex::bench
