// SPDX-License-Identifier: MIT
// The explained report: the same calculations as the report benchmark, with
// the values record and the explanation of every value, both kept from one
// report to the next as a caller that explains every report keeps them; and
// the same once more with the explanation written as text.
#include <string>

#include <benchmark/benchmark.h>

#include "comparisons.h"
#include "core/explanation_text.h"
#include "report_cases.h"

namespace dotacalc::bench {
namespace {

// False, with the benchmark skipped, unless `c` gives its expected report
// and explains every one of its values.
bool ExplainsTheExpectedReport(benchmark::State& state, const Calculation& c) {
  ReusedLinesSink sink;
  TReportValues values;
  TExplanation explanation;
  RunCalculation(c.texts, c.level, c.primary, ".", sink, values, explanation);
  if (sink.Count() == 15 && sink.Line(5) == c.expectedDamageLine &&
      explanation.explained == kReportValueCount) {
    return true;
  }
  state.SkipWithError("the calculation does not give the expected explained report");
  return false;
}

void ExplainedReport(benchmark::State& state, const Calculation& c) {
  if (!ExplainsTheExpectedReport(state, c)) return;
  ReusedLinesSink sink;
  TReportValues values;
  TExplanation explanation;
  for (auto _ : state) {
    sink.Clear();
    RunCalculation(c.texts, c.level, c.primary, ".", sink, values, explanation);
    benchmark::DoNotOptimize(explanation.explained);
  }
}

void ExplainedReportAsText(benchmark::State& state, const Calculation& c) {
  if (!ExplainsTheExpectedReport(state, c)) return;
  ReusedLinesSink sink;
  TReportValues values;
  TExplanation explanation;
  for (auto _ : state) {
    sink.Clear();
    RunCalculation(c.texts, c.level, c.primary, ".", sink, values, explanation);
    std::string text = ExplanationText(explanation);
    benchmark::DoNotOptimize(text.data());
  }
}

const bool kRegistered = [] {
  static const Calculation defaults = Defaults();
  static const Calculation fourth = FourthExample();
  benchmark::RegisterBenchmark(std::string(kExplainedReport.defaults).c_str(),
                               [](benchmark::State& s) { ExplainedReport(s, defaults); });
  benchmark::RegisterBenchmark(std::string(kExplainedReport.fourthExample).c_str(),
                               [](benchmark::State& s) { ExplainedReport(s, fourth); });
  benchmark::RegisterBenchmark(std::string(kExplainedReportAsText.defaults).c_str(),
                               [](benchmark::State& s) { ExplainedReportAsText(s, defaults); });
  benchmark::RegisterBenchmark(std::string(kExplainedReportAsText.fourthExample).c_str(),
                               [](benchmark::State& s) { ExplainedReportAsText(s, fourth); });
  return true;
}();

}  // namespace
}  // namespace dotacalc::bench
