#pragma once

#include <functional>
#include <string>
#include <vector>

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
  /// The lowest and highest ratio of several pairs, when the row is one of them.
  std::string spread;
};
void Report(const Row& row);

/// A measured figure and its baseline, taken one right after the other.
struct Pair {
  double measured = 0;
  double baseline = 0;
};
/// The row of the pair with the median ratio, with the spread of all ratios.
Row MedianPair(Row row, std::vector<Pair> pairs);

/// Milliseconds that one call of `work` takes, by the median of several timed runs.
double Milliseconds(const std::function<void()>& work);

/// Adds a benchmark to the program: `const bool added = Add("routes", [] { ... });`
bool Add(std::string name, std::function<void()> run);

}  // namespace wex::bench
