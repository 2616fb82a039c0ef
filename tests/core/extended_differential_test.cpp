// SPDX-License-Identifier: MIT
// The software Extended against the x87, operation by operation, on
// millions of operands drawn where faults hide: random bit patterns,
// neighbouring exponents (cancellation), significands with long runs of
// zeros or ones (results at or next to a rounding tie), the edges of the
// exponent range (overflow, underflow, subnormals), and the special values.
// Built wherever the compiler has the x87 long double, in both backends.
#include <gtest/gtest.h>

#include <bit>
#include <iterator>
#include <random>
#include <string>
#include <utility>

#include "x87_reference.h"

namespace dotacalc::soft {
namespace {

using Random = std::mt19937_64;

// A significand with a random run of trailing zeros or ones, or with few
// bits set: sums and products of such operands land on and next to ties.
uint64_t PatternedSignificand(Random& random) {
  const uint64_t bits = random();
  const int run = static_cast<int>(random() % 64);
  switch (random() % 3) {
    case 0:
      return run == 0 ? bits : bits >> run << run;
    case 1:
      return run == 0 ? bits : bits | ((uint64_t{1} << run) - 1);
    default:
      return kLeadingBit | (bits >> 62 << (run % 62));
  }
}

Float80 AnyValue(Random& random) {
  return Canonical(random() & 1, static_cast<uint32_t>(random()), random());
}

// Exponents around 1 (everyday values), at the bottom of the range
// (subnormals and the smallest normals) or at the top (overflow).
Float80 EdgeValue(Random& random) {
  const int32_t spread = static_cast<int32_t>(random() % 140) - 70;
  int32_t biased;
  switch (random() % 3) {
    case 0:
      biased = kExponentBias + spread;
      break;
    case 1:
      biased = spread < 0 ? 0 : spread;
      break;
    default:
      biased = kInfinityExponent - 1 + (spread > 0 ? 0 : spread);
      break;
  }
  return Canonical(random() & 1, static_cast<uint32_t>(biased), PatternedSignificand(random));
}

// Values whose fraction is a pattern at a random binary point, so that
// rounding to an integral value meets halves and near-halves.
Float80 NearIntegral(Random& random) {
  const uint32_t biased = kExponentBias - 2 + static_cast<uint32_t>(random() % 68);
  return Canonical(random() & 1, biased, PatternedSignificand(random));
}

Float80 SpecialValue(Random& random) {
  static const Float80 specials[] = {
      {0, 0},
      {kLeadingBit, kInfinityExponent},
      kDefaultNaN,
      {0xC000000000000001, kInfinityExponent},
      {1, 0},
      {~kLeadingBit, 0},
      {kLeadingBit, 1},
      {~uint64_t{0}, 0x7FFE},
      {kLeadingBit, kExponentBias},
      {kLeadingBit, kExponentBias - 1},
      {0xC000000000000000, kExponentBias},
      {kLeadingBit, kExponentBias + 63},
      {~uint64_t{0}, kExponentBias + 62},
  };
  const Float80 x = specials[random() % std::size(specials)];
  return random() & 1 ? Negate(x) : x;
}

// A second operand close to the first: equal in magnitude, a few units of
// the last place away, or a power of two apart: cancellation, exact results.
Float80 Neighbour(Float80 a, Random& random) {
  const uint32_t biased =
      (a.signExponent & kInfinityExponent) + static_cast<uint32_t>(random() % 5) - 2;
  const uint64_t significand = a.significand + random() % 7 - 3;
  return Canonical(random() & 1, biased, random() % 4 == 0 ? a.significand : significand);
}

Float80 AnyKind(Random& random) {
  switch (random() % 4) {
    case 0:
      return AnyValue(random);
    case 1:
      return EdgeValue(random);
    case 2:
      return NearIntegral(random);
    default:
      return SpecialValue(random);
  }
}

using Draw = std::pair<Float80, Float80> (*)(Random&);

struct OperandDraw {
  const char* name;
  Draw draw;
};

const OperandDraw kDraws[] = {
    {"random bit patterns",
     [](Random& r) {
       return std::pair{AnyValue(r), AnyValue(r)};
     }},
    {"edges of the range and ties",
     [](Random& r) {
       return std::pair{EdgeValue(r), EdgeValue(r)};
     }},
    {"neighbours",
     [](Random& r) {
       const Float80 a = r() % 2 ? EdgeValue(r) : AnyValue(r);
       return std::pair{a, Neighbour(a, r)};
     }},
    {"halves and integral values",
     [](Random& r) {
       return std::pair{NearIntegral(r), NearIntegral(r)};
     }},
    {"special values",
     [](Random& r) {
       auto pair = std::pair{AnyKind(r), SpecialValue(r)};
       if (r() & 1) std::swap(pair.first, pair.second);
       return pair;
     }},
};

constexpr int kPairsPerDraw = 400000;

TEST(ExtendedDifferential, EveryOperationAgreesWithTheX87) {
  uint64_t seed = 1;
  for (const OperandDraw& draw : kDraws) {
    Random random(seed++);
    std::string disagreement;
    for (int i = 0; i < kPairsPerDraw && disagreement.empty(); ++i) {
      const auto [a, b] = draw.draw(random);
      disagreement = FirstDisagreement(a, b);
    }
    EXPECT_EQ(disagreement, "") << draw.name;
  }
}

TEST(ExtendedDifferential, ConversionsFromIntegersAndDoubles) {
  Random random(99);
  std::string disagreement;
  for (int i = 0; i < kPairsPerDraw && disagreement.empty(); ++i) {
    const int shift = static_cast<int>(random() % 64);
    const auto wide = static_cast<int64_t>(random() >> shift) * (random() & 1 ? -1 : 1);
    const double real = std::bit_cast<double>(random() >> (random() % 2 ? 0 : shift));
    disagreement = FirstConversionDisagreement(wide, real);
  }
  for (int64_t edge : {INT64_MIN, INT64_MIN + 1, INT64_MAX, int64_t{0}, int64_t{-1}}) {
    if (disagreement.empty()) disagreement = FirstConversionDisagreement(edge, -0.0);
  }
  EXPECT_EQ(disagreement, "");
}

}  // namespace
}  // namespace dotacalc::soft
