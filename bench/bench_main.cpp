// SPDX-License-Identifier: MIT
// dotacalc-bench: runs every benchmark, then prints each of our conversions'
// time as a ratio of its C library peer's, and the report's time, against
// their goals. Takes the usual --benchmark_* options; by default it runs
// five repetitions of each benchmark in random order, so that a burst of
// load on a shared machine spreads over both sides of a ratio.
#include <cstdio>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "comparisons.h"
#include "core/fp_environment.h"
#include "time_collector.h"

namespace dotacalc::bench {
namespace {

const char* Verdict(bool met) { return met ? "met" : "MISSED"; }

void PrintRatios(const TimeCollector& times) {
  std::printf("\nOurs / C library (CPU time per call, median of repetitions; goal: at most %.0fx)\n",
              kConversionRatioGoal);
  for (const Comparison& c : kComparisons) {
    for (std::string_view mix : kMixNames) {
      const std::string oursName = BenchmarkName(c.ours, mix);
      const std::string libraryName = BenchmarkName(c.library, mix);
      const auto ours = times.NanosecondsPerIteration(oursName);
      const auto library = times.NanosecondsPerIteration(libraryName);
      if (!ours || !library) continue;
      const double ratio = *ours / *library;
      std::printf("  %-21s %8.1f ns  vs  %-20s %8.1f ns   ratio %5.2f   %s\n", oursName.c_str(),
                  *ours, libraryName.c_str(), *library, ratio,
                  Verdict(ratio <= kConversionRatioGoal));
    }
  }
}

void PrintReportTimes(const TimeCollector& times) {
  std::printf("\nOne report of fifteen lines (goal: under %.0f us)\n", kReportGoalNanoseconds / 1000);
  for (std::string_view name : kReportBenchmarks) {
    const auto ns = times.NanosecondsPerIteration(std::string(name));
    if (!ns) continue;
    std::printf("  %-32s %8.2f us   %s\n", std::string(name).c_str(), *ns / 1000,
                Verdict(*ns < kReportGoalNanoseconds));
  }
}

}  // namespace
}  // namespace dotacalc::bench

int main(int argc, char** argv) {
  dotacalc::InitFloatingPointEnvironment();
  std::vector<char*> args = dotacalc::bench::WithDefaultRepetitions(argc, argv);
  argc = static_cast<int>(args.size()) - 1;
  argv = args.data();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  dotacalc::bench::TimeCollector times;
  benchmark::RunSpecifiedBenchmarks(&times);
  dotacalc::bench::PrintRatios(times);
  dotacalc::bench::PrintReportTimes(times);
  benchmark::Shutdown();
  return 0;
}
