// SPDX-License-Identifier: MIT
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

  // The CPU time of one iteration of each run of `name`, in the order they
  // ran; empty if it did not run.
  std::vector<double> NanosecondsOfEachRun(const std::string& name) const;

 private:
  std::map<std::string, std::vector<double>> nanoseconds_;
};

// `argv` with the benchmarks' defaults before the options given, so these
// override them: five repetitions of each benchmark in random order, so that
// a burst of load on a shared machine spreads over every figure compared.
// The result ends with a null pointer, as argv does; its size less one is
// the new argc. Example: {"bench", "--benchmark_filter=X"} gives {"bench",
// "--benchmark_repetitions=5", "--benchmark_enable_random_interleaving=true",
// "--benchmark_filter=X", nullptr}.
std::vector<char*> WithDefaultRepetitions(int argc, char** argv);

}  // namespace dotacalc::bench
