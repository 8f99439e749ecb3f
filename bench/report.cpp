#include "report.h"

#include <benchmark/benchmark.h>

#include <cstdio>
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
  std::printf("| %s | %.5g %s | %s | %.5g %s | %.2f | %g | %s |\n", row.what.c_str(), row.measured,
              row.unit.c_str(), row.baselineName.c_str(), row.baseline, row.unit.c_str(), ratio,
              row.limit, ratio <= row.limit ? "ok" : "OVER");
  std::fflush(stdout);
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
