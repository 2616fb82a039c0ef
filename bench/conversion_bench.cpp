// SPDX-License-Identifier: MIT
// Our number texts beside the C library's nearest equivalents, on the same
// seeded inputs: each benchmark converts one input per iteration, cycling
// through its mix. Where we return a std::string, the C library's side also
// builds one from its buffer, so both deliver the same thing to a caller.
#include <cstdio>
#include <cstdlib>
#include <string>

#include <benchmark/benchmark.h>

#include "bench_inputs.h"
#include "comparisons.h"
#include "core/float_text.h"
#include "core/parse_float.h"
#include "core/parse_int.h"

namespace dotacalc::bench {
namespace {

size_t Next(size_t i) { return (i + 1) & (kMixSize - 1); }

void OursParseFloat(benchmark::State& state, Mix mix) {
  const auto& texts = RealTexts(mix);
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(ParseFloat(texts[i], "."));
    i = Next(i);
  }
}

void LibraryStrtold(benchmark::State& state, Mix mix) {
  const auto& texts = RealTexts(mix);
  size_t i = 0;
  for (auto _ : state) {
    char* end = nullptr;
    benchmark::DoNotOptimize(std::strtold(texts[i].c_str(), &end));
    benchmark::DoNotOptimize(end);
    i = Next(i);
  }
}

void OursGeneralFloatText(benchmark::State& state, Mix mix) {
  const auto& values = RealValues(mix);
  size_t i = 0;
  for (auto _ : state) {
    std::string text = GeneralFloatText(values[i], ".");
    benchmark::DoNotOptimize(text.data());
    i = Next(i);
  }
}

void OursFixedFloatText(benchmark::State& state, Mix mix) {
  const auto& values = RealValues(mix);
  size_t i = 0;
  for (auto _ : state) {
    std::string text = FixedFloatText(values[i], 2, 2, ".");
    benchmark::DoNotOptimize(text.data());
    i = Next(i);
  }
}

// snprintf with `format` into a buffer, then the std::string a caller needs.
template <const char* kFormat>
void LibraryFormat(benchmark::State& state, Mix mix) {
  const auto& values = LibraryRealValues(mix);
  size_t i = 0;
  for (auto _ : state) {
    char buffer[512];
    const int length = std::snprintf(buffer, sizeof buffer, kFormat, values[i]);
    std::string text(buffer, static_cast<size_t>(length));
    benchmark::DoNotOptimize(text.data());
    i = Next(i);
  }
}
constexpr char kGeneralFormat[] = "%.15Lg";
constexpr char kFixedFormat[] = "%.2Lf";

void OursParseInt(benchmark::State& state, Mix mix) {
  const auto& texts = IntegerTexts(mix);
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(ParseInt(texts[i]));
    i = Next(i);
  }
}

void LibraryStrtol(benchmark::State& state, Mix mix) {
  const auto& texts = IntegerTexts(mix);
  size_t i = 0;
  for (auto _ : state) {
    char* end = nullptr;
    benchmark::DoNotOptimize(std::strtol(texts[i].c_str(), &end, 10));
    benchmark::DoNotOptimize(end);
    i = Next(i);
  }
}

using Measure = void (*)(benchmark::State&, Mix);

void Register(std::string_view name, Mix mix, Measure measure) {
  const std::string fullName = BenchmarkName(name, mix == Mix::Hero ? kMixNames[0] : kMixNames[1]);
  benchmark::RegisterBenchmark(fullName.c_str(), measure, mix);
}

// Registers each pair side by side, in the order of kComparisons, on each mix.
const bool kRegistered = [] {
  const Measure ours[] = {OursParseFloat, OursGeneralFloatText, OursFixedFloatText, OursParseInt};
  const Measure library[] = {LibraryStrtold, LibraryFormat<kGeneralFormat>,
                             LibraryFormat<kFixedFormat>, LibraryStrtol};
  static_assert(std::size(ours) == kComparisons.size());
  for (size_t i = 0; i < kComparisons.size(); ++i) {
    for (Mix mix : {Mix::Hero, Mix::Wide}) {
      Register(kComparisons[i].ours, mix, ours[i]);
      Register(kComparisons[i].library, mix, library[i]);
    }
  }
  return true;
}();

}  // namespace
}  // namespace dotacalc::bench
