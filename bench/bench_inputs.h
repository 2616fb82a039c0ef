// SPDX-License-Identifier: MIT
// The fixed inputs every conversion benchmark reads: a seeded mix of values a
// player types or a report shows, and reals spread over a wide range, so our
// conversions and the C library's meet exactly the same work.
#pragma once

#include <string>
#include <vector>

#include "core/extended.h"

namespace dotacalc::bench {

// How many inputs each mix holds; a power of two, so a benchmark can cycle
// through a mix with a mask.
inline constexpr size_t kMixSize = 1024;

// Which values a mix holds: those of a hero sheet and its report, or reals
// spread over a wide range. Each is measured on its own, since the two cost
// our conversions and the C library's very differently.
enum class Mix { Hero, Wide };

// Texts of reals with "." as separator, all accepted by both ParseFloat and
// strtold. Hero: growths and bonuses drawn from "2.5", "-16.666666666666668",
// "1.50" and the like. Wide: 17-digit mantissas times 10^-300..10^300
// ("6.0221407623479112e+23").
const std::vector<std::string>& RealTexts(Mix mix);

// Texts of 32-bit integers, decimal only (strtol has no "$" prefix).
// Hero: "15", "295", "-117" and the like. Wide: any 32-bit value.
const std::vector<std::string>& IntegerTexts(Mix mix);

// Values for the writers, as the C library takes them (long double, the
// x87 format on the machines the benchmarks run on). Hero: statistics a
// report shows (1.38, 7.6, 0.89, 42301962.94). Wide: reals of magnitude
// 10^-300..10^300.
const std::vector<long double>& LibraryRealValues(Mix mix);

// The same values as Extended, bit for bit, for our writers.
const std::vector<Extended>& RealValues(Mix mix);

}  // namespace dotacalc::bench
