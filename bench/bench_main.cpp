// SPDX-License-Identifier: MIT
// dotacalc-bench: runs every benchmark, then prints each of our conversions'
// time as a ratio of its C library peer's, the report's time, its ratio to
// the same report in C library calls, the explained report's ratio to the
// report and, in an x87 build, the software backend's report against the
// x87's, each against its goal. Takes the usual --benchmark_* options; by
// default it runs five repetitions of each benchmark in random order, so
// that a burst of load on a shared machine spreads over both sides of a
// ratio.
#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "comparisons.h"
#include "core/extended.h"
#include "core/fp_environment.h"
#include "time_collector.h"

namespace dotacalc::bench {
namespace {

const char* Verdict(bool met) { return met ? "met" : "MISSED"; }

void PrintRatios(const TimeCollector& times) {
  std::printf(
      "\nOurs / C library (CPU time per call, median of repetitions; goal: at most %.0fx)\n",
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

// The pairs of report benchmarks that make a ratio: one case of each set.
struct ReportPair {
  std::string_view measured;
  std::string_view yardstick;
};

std::array<ReportPair, 2> PairsOfCases(const ReportBenchmarkNames& measured,
                                       const ReportBenchmarkNames& yardstick) {
  return {
      {{measured.defaults, yardstick.defaults}, {measured.fourthExample, yardstick.fourthExample}}};
}

// measured / yardstick for each case that ran, with its verdict against
// `goal` (at most).
void PrintReportRatios(const TimeCollector& times, const ReportBenchmarkNames& measured,
                       const ReportBenchmarkNames& yardstick, double goal) {
  for (const ReportPair& pair : PairsOfCases(measured, yardstick)) {
    const auto ours = times.NanosecondsPerIteration(std::string(pair.measured));
    const auto theirs = times.NanosecondsPerIteration(std::string(pair.yardstick));
    if (!ours || !theirs) continue;
    const double ratio = *ours / *theirs;
    std::printf("  %-38s %8.2f us  vs  %-30s %8.2f us   ratio %5.2f   %s\n",
                std::string(pair.measured).c_str(), *ours / 1000,
                std::string(pair.yardstick).c_str(), *theirs / 1000, ratio, Verdict(ratio <= goal));
  }
}

// measured / yardstick for each case that ran, a figure without a goal.
void PrintRatiosWithoutGoal(const TimeCollector& times, const ReportBenchmarkNames& measured,
                            const ReportBenchmarkNames& yardstick) {
  for (const ReportPair& pair : PairsOfCases(measured, yardstick)) {
    const auto ours = times.NanosecondsPerIteration(std::string(pair.measured));
    const auto theirs = times.NanosecondsPerIteration(std::string(pair.yardstick));
    if (!ours || !theirs) continue;
    std::printf("  %-38s %8.2f us  vs  %-30s %8.2f us   ratio %5.2f\n",
                std::string(pair.measured).c_str(), *ours / 1000,
                std::string(pair.yardstick).c_str(), *theirs / 1000, *ours / *theirs);
  }
}

// The report with --fight's figures against the report alone, and the duel.
void PrintFightRatio(const TimeCollector& times) {
  const auto plain = times.NanosecondsPerIteration(std::string(kFightReport.defaults));
  const auto fight = times.NanosecondsPerIteration(std::string(kFightReport.fourthExample));
  const auto duel = times.NanosecondsPerIteration(std::string(kFightDuel));
  if (!plain || !fight) return;
  std::printf(
      "\nThe report with its fight figures / the report (no goal here; the tool's goal,"
      " 1.5x, in bench/cli_fight_bench.py)\n");
  std::printf("  %-38s %8.2f us  vs  %-30s %8.2f us   ratio %5.2f\n",
              std::string(kFightReport.fourthExample).c_str(), *fight / 1000,
              std::string(kFightReport.defaults).c_str(), *plain / 1000, *fight / *plain);
  if (duel) {
    std::printf("  %-38s %8.2f us   ratio %5.2f (no goal: a second report)\n",
                std::string(kFightDuel).c_str(), *duel / 1000, *duel / *plain);
  }
}

void PrintReportTimes(const TimeCollector& times) {
  std::printf("\nOne report of fifteen lines (goal: under %.0f us)\n",
              kReportGoalNanoseconds / 1000);
  for (std::string_view name : {kReport.defaults, kReport.fourthExample}) {
    const auto ns = times.NanosecondsPerIteration(std::string(name));
    if (!ns) continue;
    std::printf("  %-32s %8.2f us   %s\n", std::string(name).c_str(), *ns / 1000,
                Verdict(*ns < kReportGoalNanoseconds));
  }
  std::printf("\nThe report / the same report in C library calls (goal: at most %.1f)\n",
              kReportRatioGoal);
  PrintReportRatios(times, kReport, kLibraryReport, kReportRatioGoal);
  std::printf("\nThe explained report / the report (goal: at most %.0fx; as text: no goal)\n",
              kExplainedRatioGoal);
  PrintReportRatios(times, kExplainedReport, kReport, kExplainedRatioGoal);
  PrintRatiosWithoutGoal(times, kExplainedReportAsText, kReport);
  PrintFightRatio(times);
  if (kSoftwareExtended) return;  // the build's own backend is the software one
  std::printf("\nThe report, software Extended / x87 (goal: at most %.0fx)\n", kBackendRatioGoal);
  PrintReportRatios(times, kSoftwareBackendReport, kReport, kBackendRatioGoal);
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
