// SPDX-License-Identifier: MIT
// The operations of the software Extended checked against the x87.
#include "x87_reference.h"

#include <bit>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

namespace dotacalc::soft {
namespace {

// The byte layout below depends on the long double being the x87 format with a 64-bit significand.
static_assert(std::numeric_limits<long double>::digits == 64, "the x87 long double");

// Copies the significand into bytes 0 to 7 and the sign with the exponent into bytes 8 and 9.
// Starting from 0 leaves any padding bytes zero.
long double Native(Float80 x) {
  long double value = 0;
  std::memcpy(&value, &x.significand, 8);
  std::memcpy(reinterpret_cast<char*>(&value) + 8, &x.signExponent, 2);
  return value;
}

// The inverse of Native: it reads the same ten bytes and ignores any padding.
Float80 Fields(long double value) {
  Float80 x;
  std::memcpy(&x.significand, &value, 8);
  std::memcpy(&x.signExponent, reinterpret_cast<const char*>(&value) + 8, 2);
  return x;
}

// NaNs match whatever their payload or sign. Doubles otherwise compare by bits, so +0 and -0
// differ.
bool Same(Float80 a, Float80 b) { return (IsNaN(a) && IsNaN(b)) || a == b; }
bool Same(double a, double b) {
  return (std::isnan(a) && std::isnan(b)) ||
         std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b);
}

// Prints the fields in hex, for example {0x8000000000000000, 0x3FFF} for 1.0.
std::string Fields(Float80 x) {
  char text[40];
  std::snprintf(text, sizeof text, "{0x%016llX, 0x%04X}",
                static_cast<unsigned long long>(x.significand), x.signExponent);
  return text;
}

std::string Disagreement(const char* operation, Float80 a, Float80 b) {
  return std::string(operation) + " of " + Fields(a) + " and " + Fields(b);
}

std::string FirstUnaryDisagreement(Float80 a) {
  const long double x = Native(a);
  auto fault = [&](const char* operation) { return Disagreement(operation, a, a); };
  // std::rint rounds in the current rounding mode, the one test_main sets up before any test runs.
  if (!Same(RoundToIntegral(a), Fields(std::rint(x)))) return fault("rounding to integral");
  if (!Same(TruncToIntegral(a), Fields(std::trunc(x)))) return fault("truncation");
  if (!Same(ToDouble(a), static_cast<double>(x))) return fault("rounding to double");
  // Compared with != rather than Same, so the fields must match exactly even for a NaN.
  if (Negate(a) != Fields(-x) || Abs(a) != Fields(std::fabs(x))) return fault("sign");
  if (SignBit(a) != std::signbit(x) || IsNaN(a) != std::isnan(x) || IsInf(a) != std::isinf(x) ||
      IsZero(a) != (x == 0)) {
    return fault("classification");
  }
  // ilogb has no ordinary result for NaN, infinity or zero, so those values are skipped.
  if (!IsNaN(a) && !IsInf(a) && !IsZero(a) && BinaryExponent(a) != std::ilogb(x)) {
    return fault("binary exponent");
  }
  for (const Float80 integral : {TruncToIntegral(a), RoundToIntegral(a)}) {
    const long double n = Native(integral);
    // Compared only inside [-2^63, 2^63), where the cast to int64_t is defined.
    if (n >= -0x1p63L && n < 0x1p63L && IntegralToInt64(integral) != static_cast<int64_t>(n)) {
      return fault("conversion to int64");
    }
  }
  return {};
}

}  // namespace

// Keeps the low 15 bits of the exponent. At 0x7FFF, significand 4 has its low two bits clear and
// becomes an infinity (leading bit only), while 5 becomes a NaN with the leading bit set.
Float80 Canonical(bool negative, uint32_t biased, uint64_t significand) {
  biased &= kInfinityExponent;
  if (biased == kInfinityExponent) {
    significand = (significand & 3) == 0 ? kLeadingBit : significand | kLeadingBit;
  } else if (biased == 0) {
    significand &= ~kLeadingBit;
  } else {
    significand |= kLeadingBit;
  }
  return {significand, uint16_t(biased | (negative ? kSignBit : 0))};
}

// The four arithmetic results come first, then the comparison, then the unary checks of a and then
// of b.
std::string FirstDisagreement(Float80 a, Float80 b) {
  const long double x = Native(a), y = Native(b);
  if (!Same(Add(a, b), Fields(x + y))) return Disagreement("sum", a, b);
  if (!Same(Subtract(a, b), Fields(x - y))) return Disagreement("difference", a, b);
  if (!Same(Multiply(a, b), Fields(x * y))) return Disagreement("product", a, b);
  if (!Same(Divide(a, b), Fields(x / y))) return Disagreement("quotient", a, b);
  const Order order = Compare(a, b);
  // For NaN operands x < y, x == y and x > y are all false, so the order must then be none of the
  // three.
  if ((order == Order::Less) != (x < y) || (order == Order::Equal) != (x == y) ||
      (order == Order::Greater) != (x > y)) {
    return Disagreement("comparison", a, b);
  }
  if (std::string unary = FirstUnaryDisagreement(a); !unary.empty()) return unary;
  return FirstUnaryDisagreement(b);
}

std::string FirstConversionDisagreement(int64_t wide, double real) {
  // The low 32 bits of `wide`, taken as a signed value.
  const auto narrow = static_cast<int32_t>(wide);
  // A 64-bit integer fits the 64-bit significand, so the conversion is exact and the fields must
  // match.
  if (FromInt64(wide) != Fields(static_cast<long double>(wide))) {
    return "conversion of " + std::to_string(wide);
  }
  if (FromInt64(narrow) != Fields(static_cast<long double>(narrow))) {
    return "conversion of " + std::to_string(narrow);
  }
  if (!Same(FromDouble(real), Fields(static_cast<long double>(real)))) {
    return "conversion of the double " + Fields(FromDouble(real));
  }
  return {};
}

}  // namespace dotacalc::soft
