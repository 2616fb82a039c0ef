// SPDX-License-Identifier: MIT
// One whole calculation, texts in and fifteen lines out, into a sink that
// reuses its line buffers so the figure is the calculation's own cost.
// Compiled once for the build's own backend of Extended and, in an x87
// build, once more against the software backend (DOTACALC_BENCH_SOFTWARE_COPY),
// each copy registering under its own names (see comparisons.h).
#include <string>

#include <benchmark/benchmark.h>

#include "comparisons.h"
#include "report_cases.h"

namespace dotacalc::bench {
namespace {

void Report(benchmark::State& state, const Calculation& c) {
  ReusedLinesSink sink;
  RunCalculation(c.texts, c.level, c.primary, ".", sink);
  if (sink.Count() != 15 || sink.Line(5) != c.expectedDamageLine) {
    state.SkipWithError("the calculation does not give the expected report");
    return;
  }
  for (auto _ : state) {
    sink.Clear();
    RunCalculation(c.texts, c.level, c.primary, ".", sink);
    benchmark::DoNotOptimize(sink.Count());
  }
}

const bool kRegistered = [] {
  static const Calculation defaults = Defaults();
  static const Calculation fourth = FourthExample();
#ifdef DOTACALC_BENCH_SOFTWARE_COPY
  const ReportBenchmarkNames& names = kSoftwareBackendReport;
#else
  const ReportBenchmarkNames& names = kReport;
#endif
  benchmark::RegisterBenchmark(std::string(names.defaults).c_str(),
                               [](benchmark::State& s) { Report(s, defaults); });
  benchmark::RegisterBenchmark(std::string(names.fourthExample).c_str(),
                               [](benchmark::State& s) { Report(s, fourth); });
  return true;
}();

}  // namespace
}  // namespace dotacalc::bench
