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

inline constexpr std::array<std::string_view, 2> kReportBenchmarks = {
    "RunCalculation/defaults",
    "RunCalculation/fourth_example",
};

}  // namespace dotacalc::bench
