// SPDX-License-Identifier: MIT
// The seeded input mixes of the conversion benchmarks. The seed is fixed, so
// every run, ours and the C library's, measures the same inputs.
#include "bench_inputs.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>

namespace dotacalc::bench {
namespace {

// Each mix seeds its own generator from this base plus a distinct offset, so one mix's draws never
// depend on how many values another mix drew.
constexpr unsigned kSeed = 20240611;

// Values a hero sheet holds: growths, bonuses, intervals, percentages.
const char* const kHeroRealTexts[] = {
    "2.5", "1.4",  "2.6",  "1.50",  "0",  "3.5", "0.6", "-16.666666666666668",
    "1.7", "2.25", "0.15", "1.005", "12", "-5",  "100", "0.75",
};
const char* const kHeroIntegerTexts[] = {
    "15", "17", "22",  "150", "44", "56", "295", "0",
    "6",  "10", "100", "50",  "20", "12", "45",  "-117",
};
// Statistics as a report shows them: armour, reductions, intervals, regeneration.
const long double kHeroValues[] = {
    1.38L, 7.6L, 1.28L, 0.7L, 0.89L, 25.0L, 2.22L, 11.8L,
    3.06L, 4.9L, 32.3L, 1.0L, 3.54L, 3.67L, 49.0L, 42301962.94L,
};

// Takes the generator's raw 64-bit output modulo N; with the 16-entry tables here, every entry can
// be picked.
template <typename T, size_t N>
T Pick(const T (&table)[N], std::mt19937_64& random) {
  return table[random() % N];
}

// A 17-digit mantissa times a power of ten from 10^-300 to 10^300.
long double WideRangeReal(std::mt19937_64& random) {
  // The mantissa is drawn in double, about 17 significant digits, then scaled in long double by a
  // power of ten, e.g. 6.02 times 10^23.
  std::uniform_real_distribution<double> mantissa(1.0, 10.0);
  std::uniform_int_distribution<int> exponent(-300, 300);
  const long double value = static_cast<long double>(mantissa(random)) *
                            std::pow(10.0L, static_cast<long double>(exponent(random)));
  // A further draw chooses the sign, so about half the values are negative; it consumes one more
  // output per value.
  return random() % 2 == 0 ? value : -value;
}

std::string RealText(long double value) {
  char buffer[64];
  // One leading digit and 16 after the point give 17 significant digits, e.g.
  // "6.0221407623479112e+23"; 64 bytes leave room for sign and exponent.
  std::snprintf(buffer, sizeof buffer, "%.16Le", value);
  return buffer;
}

// kMixSize values from `next`, drawn with a generator seeded by `seed`.
template <typename T, typename Next>
std::vector<T> Draw(unsigned seed, Next next) {
  std::mt19937_64 random(seed);
  std::vector<T> mix;
  // Draws strictly in order, so the same seed and the same `next` always give the same kMixSize
  // values.
  for (size_t i = 0; i < kMixSize; ++i) mix.push_back(next(random));
  return mix;
}

}  // namespace

const std::vector<std::string>& RealTexts(Mix mix) {
  // Function-local statics build both mixes once, on the first call, even if only one is asked
  // for; later calls return the same vectors.
  static const std::vector<std::string> hero = Draw<std::string>(
      kSeed, [](std::mt19937_64& r) { return std::string(Pick(kHeroRealTexts, r)); });
  static const std::vector<std::string> wide =
      Draw<std::string>(kSeed + 1, [](std::mt19937_64& r) { return RealText(WideRangeReal(r)); });
  return mix == Mix::Hero ? hero : wide;
}

const std::vector<std::string>& IntegerTexts(Mix mix) {
  static const std::vector<std::string> hero = Draw<std::string>(
      kSeed + 2, [](std::mt19937_64& r) { return std::string(Pick(kHeroIntegerTexts, r)); });
  static const std::vector<std::string> wide = Draw<std::string>(kSeed + 3, [](std::mt19937_64& r) {
    // Uniform over the whole int32_t range, INT32_MIN included, so a text can be up to 11
    // characters with its sign.
    return std::to_string(std::uniform_int_distribution<int32_t>(INT32_MIN, INT32_MAX)(r));
  });
  return mix == Mix::Hero ? hero : wide;
}

const std::vector<long double>& LibraryRealValues(Mix mix) {
  static const std::vector<long double> hero =
      Draw<long double>(kSeed + 4, [](std::mt19937_64& r) { return Pick(kHeroValues, r); });
  // Same kind of values as RealTexts' wide texts, but drawn from another seed, so they are
  // different numbers.
  static const std::vector<long double> wide = Draw<long double>(kSeed + 5, WideRangeReal);
  return mix == Mix::Hero ? hero : wide;
}

namespace {

// SameBits takes the significand from the first 8 bytes and sign and exponent from byte 8 on, a
// layout that matches only the 64-bit-significand extended format this demands.
static_assert(std::numeric_limits<long double>::digits == 64, "the x87 long double");

std::vector<Extended> SameBits(const std::vector<long double>& values) {
  std::vector<Extended> same;
  for (const long double value : values) {
    soft::Float80 bits;
    std::memcpy(&bits.significand, &value, sizeof bits.significand);
    std::memcpy(&bits.signExponent, reinterpret_cast<const char*>(&value) + 8,
                sizeof bits.signExponent);
    same.push_back(Extended::FromBits(bits));
  }
  return same;
}

}  // namespace

const std::vector<Extended>& RealValues(Mix mix) {
  // Built from LibraryRealValues, so our writers and snprintf format identical values in the same
  // order.
  static const std::vector<Extended> hero = SameBits(LibraryRealValues(Mix::Hero));
  static const std::vector<Extended> wide = SameBits(LibraryRealValues(Mix::Wide));
  return mix == Mix::Hero ? hero : wide;
}

}  // namespace dotacalc::bench
