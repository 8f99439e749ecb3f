/*
 * Runs SearchRoute and a search on plain lists over the same 200 random problems, and allows the
 * first at most a tenth of the second's time.
 */
#include <benchmark/benchmark.h>

#include "report.h"
#include "support/plain_route_search.h"

namespace wex::bench {
namespace {

void MeasureRoutes() {
  constexpr int kRoutes = 200;
  const auto problems = testing::RandomRouteProblems(kRoutes);
  const auto microsecondsEach = [&](auto search) {
    const double all = Milliseconds([&] {
      for (const auto& [map, start, target, friendly] : problems) {
        benchmark::DoNotOptimize(search(map, start, target, friendly));
      }
    });
    // From milliseconds for all routes to microseconds for one: 3 ms becomes 15 µs.
    return all * 1000 / kRoutes;
  };
  Report({.what = "A route search",
          .measured = microsecondsEach(SearchRoute),
          .baselineName = "the same steps on plain lists",
          .baseline = microsecondsEach(testing::SearchPlainLists),
          .unit = "µs",
          .limit = 0.1});
}

const bool added = Add("routes", MeasureRoutes);

}  // namespace
}  // namespace wex::bench
