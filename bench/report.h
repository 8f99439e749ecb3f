#pragma once

#include <functional>
#include <string>

/// Each benchmark measures one thing beside its baseline, and reports the pair as a row.
namespace wex::bench {

struct Row {
  std::string what;
  double measured = 0;
  std::string baselineName;
  double baseline = 0;
  std::string unit;
  /// The most that measured / baseline may be.
  double limit = 0;
};
void Report(const Row& row);

/// Milliseconds that one call of `work` takes, by the median of several timed runs.
double Milliseconds(const std::function<void()>& work);

/// Adds a benchmark to the program: `const bool added = Add("routes", [] { ... });`
bool Add(std::string name, std::function<void()> run);

}  // namespace wex::bench
