#include "report.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <vector>

namespace wex::bench {
namespace {

std::vector<Row> rows;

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

void PrintTable() {
  std::puts("| What | Measured | Beside | Baseline | Ratio | At most | |");
  std::puts("|---|--:|---|--:|--:|--:|---|");
  for (const Row& row : rows) {
    const double ratio = row.measured / row.baseline;
    std::printf("| %s | %.4g %s | %s | %.4g %s | %.2f | %g | %s |\n", row.what.c_str(),
                row.measured, row.unit.c_str(), row.baselineName.c_str(), row.baseline,
                row.unit.c_str(), ratio, row.limit, ratio <= row.limit ? "ok" : "OVER");
  }
}

}  // namespace

void Report(Row row) { rows.push_back(std::move(row)); }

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
  for (const auto& [name, run] : wex::bench::Benchmarks()) {
    if (name.find(filter) == std::string::npos) continue;
    std::fprintf(stderr, "measuring %s\n", name.c_str());
    run();
  }
  wex::bench::PrintTable();
}
