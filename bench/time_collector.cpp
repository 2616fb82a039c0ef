// SPDX-License-Identifier: MIT
// Collecting the time per iteration of each benchmark as it is reported.
#include "time_collector.h"

#include <algorithm>

namespace dotacalc::bench {

// Prints through the console reporter first, then records only the iteration runs that did not
// fail, so the mean, median and spread rows are skipped; each name gets one entry per repetition,
// in the order they were reported.
void TimeCollector::ReportRuns(const std::vector<Run>& runs) {
  ConsoleReporter::ReportRuns(runs);
  for (const Run& run : runs) {
    if (run.error_occurred || run.run_type != Run::RT_Iteration) continue;
    // The adjusted CPU time is in the run's own unit, so dividing by that unit's multiplier gives
    // seconds: 250 with kMicrosecond is 250 / 1e6 = 0.00025 s, stored as 250,000 ns.
    const double seconds =
        run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
    nanoseconds_[run.benchmark_name()].push_back(seconds * 1e9);
  }
}

std::optional<double> TimeCollector::NanosecondsPerIteration(const std::string& name) const {
  const auto found = nanoseconds_.find(name);
  if (found == nanoseconds_.end() || found->second.empty()) return std::nullopt;
  // Sorts a copy, so the stored order stays the order of the runs, which NanosecondsOfEachRun
  // hands out.
  std::vector<double> times = found->second;
  std::sort(times.begin(), times.end());
  const size_t middle = times.size() / 2;
  return times.size() % 2 == 1 ? times[middle] : (times[middle - 1] + times[middle]) / 2;
}

std::vector<double> TimeCollector::NanosecondsOfEachRun(const std::string& name) const {
  const auto found = nanoseconds_.find(name);
  return found == nanoseconds_.end() ? std::vector<double>() : found->second;
}

std::vector<char*> WithDefaultRepetitions(int argc, char** argv) {
  // Static and non-const because the returned vector points into these arrays after the call has
  // returned, and argv is char**.
  static char repetitions[] = "--benchmark_repetitions=5";
  static char interleaving[] = "--benchmark_enable_random_interleaving=true";
  std::vector<char*> args{argv[0], repetitions, interleaving};
  args.insert(args.end(), argv + 1, argv + argc);
  args.push_back(nullptr);
  return args;
}

}  // namespace dotacalc::bench
