#include "report.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <vector>

#include "support/process.h"

namespace wex::bench {
namespace {

std::map<std::string, std::function<void()>>& Benchmarks() {
  static std::map<std::string, std::function<void()>> all;
  return all;
}

/// Keeps the median and prints nothing.
class MedianReporter : public benchmark::BenchmarkReporter {
 public:
  double median = 0;

  bool ReportContext(const Context& /*context*/) override { return true; }
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.aggregate_name == "median") median = run.GetAdjustedRealTime();
    }
  }
};

}  // namespace

void Report(const Row& row) {
  const double ratio = row.measured / row.baseline;
  std::printf("| %s | %.5g %s | %s | %.5g %s | %.2f | %g | %s%s |\n", row.what.c_str(),
              row.measured, row.unit.c_str(), row.baselineName.c_str(), row.baseline,
              row.unit.c_str(), ratio, row.limit, ratio <= row.limit ? "ok" : "OVER",
              row.spread.empty() ? "" : (", " + row.spread).c_str());
  std::fflush(stdout);
}

Row MedianPair(Row row, std::vector<Pair> pairs) {
  const auto ratio = [](const Pair& pair) { return pair.measured / pair.baseline; };
  std::ranges::sort(pairs, {}, ratio);
  const Pair& median = pairs[pairs.size() / 2];
  row.measured = median.measured;
  row.baseline = median.baseline;
  char spread[64];
  std::snprintf(spread, sizeof spread, "%zu pairs from %.2f to %.2f", pairs.size(),
                ratio(pairs.front()), ratio(pairs.back()));
  row.spread = spread;
  return row;
}

double Milliseconds(const std::function<void()>& work) {
  // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks): the library owns what is registered
  benchmark::RegisterBenchmark("work",
                               [&](benchmark::State& state) {
                                 while (state.KeepRunning()) work();
                               })
      ->Unit(benchmark::kMillisecond)
      ->MinTime(0.1)
      ->Repetitions(5)
      ->UseRealTime();
  MedianReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::ClearRegisteredBenchmarks();
  return reporter.median;
}

bool Add(std::string name, std::function<void()> run) {
  return Benchmarks().emplace(std::move(name), std::move(run)).second;
}

}  // namespace wex::bench

/// Runs every benchmark, or those whose name contains the argument.
int main(int argc, char** argv) {
  const std::string filter = argc > 1 ? argv[1] : "";
  // A software renderer starts a rasteriser thread for each core, and a busy core holds up the
  // whole frame. A fixed few swing less with what else the machine does.
  setenv("LP_NUM_THREADS", "4", 0);
  std::puts("| What | Measured | Beside | Baseline | Ratio | At most | |");
  std::puts("|---|--:|---|--:|--:|--:|---|");
  std::fflush(stdout);
  int status = 0;
  for (const auto& [name, run] : wex::bench::Benchmarks()) {
    // Each in a process of its own, so that none inherits another's memory.
    if (name.find(filter) == std::string::npos || wex::testing::Process(run).End(0) == 0) continue;
    std::fprintf(stderr, "The benchmark '%s' has failed.\n", name.c_str());
    status = 1;
  }
  return status;
}
