// SPDX-License-Identifier: MIT
// The benchmark names that belong together: each of our conversions beside
// its C library peer, and the report with its time goal. The benchmarks are
// registered under these names and the summary reads its figures by them.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace dotacalc::bench {

// One of our conversions and the C library call nearest to it.
struct Comparison {
  std::string_view ours;
  std::string_view library;
};

// Ours may take at most this many times the C library's time.
inline constexpr double kConversionRatioGoal = 2.0;

inline constexpr std::array<Comparison, 4> kComparisons = {{
    {"ParseFloat", "strtold"},
    {"GeneralFloatText", "snprintf_%.15Lg"},
    {"FixedFloatText", "snprintf_%.2Lf"},
    {"ParseInt", "strtol"},
}};

// The input mixes each pair is measured on (see bench_inputs.h).
inline constexpr std::array<std::string_view, 2> kMixNames = {"hero", "wide"};

// The registered name of `conversion` on `mix`: "ParseFloat/hero".
inline std::string BenchmarkName(std::string_view conversion, std::string_view mix) {
  return std::string(conversion) + "/" + std::string(mix);
}

// One whole report of fifteen lines must take less than this.
inline constexpr double kReportGoalNanoseconds = 3000.0;

// The two calculations every report benchmark times (report_cases.h).
struct ReportBenchmarkNames {
  std::string_view defaults;
  std::string_view fourthExample;
};

// RunCalculation with the build's own Extended.
inline constexpr ReportBenchmarkNames kReport = {"RunCalculation/defaults",
                                                 "RunCalculation/fourth_example"};

// The same report in plain C library calls: the 28 texts read with strtol
// and strtold, the statistics in long double, the 15 lines with snprintf.
inline constexpr ReportBenchmarkNames kLibraryReport = {"CLibraryReport/defaults",
                                                        "CLibraryReport/fourth_example"};
// RunCalculation may take at most this share of the C library report's time.
inline constexpr double kReportRatioGoal = 0.4;

// RunCalculation with the software Extended, in a build whose own backend is
// the x87 (both are linked into the one program, so one run times both).
inline constexpr ReportBenchmarkNames kSoftwareBackendReport = {
    "RunCalculation/software/defaults", "RunCalculation/software/fourth_example"};
// The software backend may take at most this many times the x87's time.
inline constexpr double kBackendRatioGoal = 8.0;

// RunCalculation with its values and the explanation of every value, and the
// same with the explanation written as text (explain_bench.cpp).
inline constexpr ReportBenchmarkNames kExplainedReport = {"ExplainedReport/defaults",
                                                          "ExplainedReport/fourth_example"};
inline constexpr ReportBenchmarkNames kExplainedReportAsText = {
    "ExplainedReport/as_text/defaults", "ExplainedReport/as_text/fourth_example"};
// The explained report may take at most this many times the plain report's
// time; the text, written only when a person asks for it, has no goal.
inline constexpr double kExplainedRatioGoal = 3.0;

// A build's report (Pudge with Vanguard at level 16) alone, and with its
// values, fight effects and figures against the plain target, as --fight
// adds them: figures without a goal here, where the values record alone
// takes twice the bare report; the goal of --fight, at most 1.5x a plain
// report, is the tool's as a whole process (bench/cli_fight_bench.py).
inline constexpr ReportBenchmarkNames kFightReport = {"FightReport/plain",
                                                      "FightReport/with_fight"};
// The same with the duel against Phantom Assassin with Butterfly, whose
// report is computed too: a figure without a goal.
inline constexpr std::string_view kFightDuel = "FightReport/with_duel";

}  // namespace dotacalc::bench
