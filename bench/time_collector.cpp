// Collecting the time per iteration of each benchmark as it is reported.
#include "time_collector.h"

#include <algorithm>

namespace dotacalc::bench {

void TimeCollector::ReportRuns(const std::vector<Run>& runs) {
  ConsoleReporter::ReportRuns(runs);
  for (const Run& run : runs) {
    if (run.error_occurred || run.run_type != Run::RT_Iteration) continue;
    const double seconds = run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
    nanoseconds_[run.benchmark_name()].push_back(seconds * 1e9);
  }
}

std::optional<double> TimeCollector::NanosecondsPerIteration(const std::string& name) const {
  const auto found = nanoseconds_.find(name);
  if (found == nanoseconds_.end() || found->second.empty()) return std::nullopt;
  std::vector<double> times = found->second;
  std::sort(times.begin(), times.end());
  const size_t middle = times.size() / 2;
  return times.size() % 2 == 1 ? times[middle] : (times[middle - 1] + times[middle]) / 2;
}

}  // namespace dotacalc::bench
