// A console reporter that also keeps each benchmark's time per iteration, so
// the program can print ratios and goals after the runs.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

namespace dotacalc::bench {

// Prints what the console reporter prints and remembers, by benchmark
// name, the CPU time of one iteration of every run (repetitions included,
// aggregates skipped).
class TimeCollector : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override;

  // The median CPU time of one iteration of `name`, in nanoseconds; none if
  // it did not run (filtered out, or it failed).
  // With runs of 10 and 12 ns, NanosecondsPerIteration(name) is 11.
  std::optional<double> NanosecondsPerIteration(const std::string& name) const;

 private:
  std::map<std::string, std::vector<double>> nanoseconds_;
};

}  // namespace dotacalc::bench
