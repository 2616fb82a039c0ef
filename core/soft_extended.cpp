// SPDX-License-Identifier: MIT
// The 80-bit extended arithmetic in integer code. Each operation unpacks
// its operands to a normalised significand and an unbounded exponent,
// computes the exact result (or enough of it, with a sticky bit for what is
// dropped) in 128 bits, and rounds once, in RoundAndPack.
#include "soft_extended.h"

#include <bit>
#include <cassert>
#include <cstring>
#include <utility>

namespace dotacalc::soft {
namespace {

constexpr uint64_t kHalf = uint64_t{1} << 63;  // one half of the last place, in the low word
constexpr uint64_t kQuietBit = uint64_t{1} << 62;

// The fields of a double and back, by memcpy: not every standard library
// this core is built with has std::bit_cast yet.
uint64_t BitsOfDouble(double value) {
  uint64_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}
double DoubleOfBits(uint64_t bits) {
  double value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

// A finite nonzero value: significand x 2^(exponent - 63), with the
// leading bit of the significand set. Subnormals are normalised, so their
// exponent lies below 1 - kExponentBias.
struct Unpacked {
  bool negative;
  int32_t exponent;
  uint64_t significand;
};

Unpacked Unpack(Float80 x) {
  const int32_t biased = x.signExponent & kInfinityExponent;
  if (biased != 0) return {SignBit(x), biased - kExponentBias, x.significand};
  const int shift = std::countl_zero(x.significand);
  return {SignBit(x), 1 - kExponentBias - shift, x.significand << shift};
}

constexpr Float80 Zero(bool negative) { return {0, negative ? kSignBit : uint16_t{0}}; }
constexpr Float80 Infinity(bool negative) {
  return {kLeadingBit, uint16_t(kInfinityExponent | (negative ? kSignBit : 0))};
}

// The NaN an operation with a NaN operand gives: that NaN made quiet, or of
// two NaNs the one with the larger significand, as the x87 chooses.
Float80 PropagateNaN(Float80 a, Float80 b) {
  Float80 chosen = a;
  if (!IsNaN(a) || (IsNaN(b) && (b.significand | kQuietBit) > (a.significand | kQuietBit))) {
    chosen = b;
  }
  chosen.significand |= kQuietBit;
  return chosen;
}

// hi:lo shifted right by `count` places; every bit shifted out is or-ed
// into the lowest bit, so that rounding still sees that something was lost.
void ShiftRightJamming(uint64_t& hi, uint64_t& lo, int count) {
  if (count <= 0) return;
  if (count >= 128) {
    lo = (hi | lo) != 0;
    hi = 0;
  } else if (count >= 64) {
    const uint64_t lost = (count == 64 ? 0 : hi << (128 - count)) | lo;
    lo = (count == 64 ? hi : hi >> (count - 64)) | (lost != 0);
    hi = 0;
  } else {
    const uint64_t lost = lo << (64 - count);
    lo = (hi << (64 - count)) | (lo >> count) | (lost != 0);
    hi >>= count;
  }
}

void ShiftLeft(uint64_t& hi, uint64_t& lo, int count) {
  if (count == 0) return;
  if (count >= 64) {
    hi = lo << (count - 64);
    lo = 0;
  } else {
    hi = (hi << count) | (lo >> (64 - count));
    lo <<= count;
  }
}

// Rounds (hi + lo / 2^64) x 2^(biased - kExponentBias - 63) to the nearest
// extended value, ties to even, and encodes it. `hi` has its leading bit
// set; `biased` may lie outside the exponent range: below it the value is
// shifted to the subnormal scale first (gradual underflow), above it the
// result is an infinity.
Float80 RoundAndPack(bool negative, int32_t biased, uint64_t hi, uint64_t lo) {
  if (biased <= 0) {
    ShiftRightJamming(hi, lo, 1 - biased);
    biased = 0;
  }
  if (lo > kHalf || (lo == kHalf && (hi & 1) != 0)) {
    ++hi;
    if (hi == 0) {  // the carry ran out of the significand: 2^64 is 2^63 one place up
      hi = kLeadingBit;
      ++biased;
    }
  }
  if (biased == 0 && (hi & kLeadingBit) != 0) biased = 1;  // rounded up to the smallest normal
  if (biased >= kInfinityExponent) return Infinity(negative);
  return {hi, uint16_t(biased | (negative ? kSignBit : 0))};
}

// The exact product of two 64-bit integers as hi:lo.
void Multiply64(uint64_t a, uint64_t b, uint64_t& hi, uint64_t& lo) {
  const uint64_t aLo = a & 0xFFFFFFFF, aHi = a >> 32;
  const uint64_t bLo = b & 0xFFFFFFFF, bHi = b >> 32;
  const uint64_t low = aLo * bLo;
  const uint64_t middle1 = aHi * bLo;
  const uint64_t middle2 = aLo * bHi;
  const uint64_t high = aHi * bHi;
  const uint64_t middle = (low >> 32) + (middle1 & 0xFFFFFFFF) + (middle2 & 0xFFFFFFFF);
  lo = (middle << 32) | (low & 0xFFFFFFFF);
  hi = high + (middle1 >> 32) + (middle2 >> 32) + (middle >> 32);
}

// |a| + |b| or |a| - |b| for finite nonzero operands with |a| >= |b|,
// with the sign of a.
Float80 AddMagnitudes(Unpacked a, Unpacked b, bool subtract) {
  uint64_t bHi = b.significand, bLo = 0;
  ShiftRightJamming(bHi, bLo, a.exponent - b.exponent);
  int32_t exponent = a.exponent;
  uint64_t hi, lo;
  if (!subtract) {
    lo = bLo;
    hi = a.significand + bHi;
    if (hi < a.significand) {  // carry out of 64 bits: one place up
      lo = (hi << 63) | (lo >> 1) | (lo & 1);
      hi = (hi >> 1) | kLeadingBit;
      ++exponent;
    }
  } else {
    lo = 0 - bLo;
    hi = a.significand - bHi - (bLo != 0);
    if (hi == 0 && lo == 0) return Zero(false);  // x - x is +0 when rounding to nearest
    const int shift = hi != 0 ? std::countl_zero(hi) : 64 + std::countl_zero(lo);
    ShiftLeft(hi, lo, shift);
    exponent -= shift;
  }
  return RoundAndPack(a.negative, exponent + kExponentBias, hi, lo);
}

bool MagnitudeBelow(Unpacked a, Unpacked b) {
  return a.exponent < b.exponent || (a.exponent == b.exponent && a.significand < b.significand);
}

// The sum of a and b, where b carries the sign it is added with.
Float80 AddSigned(Float80 a, Float80 b) {
  if (IsNaN(a) || IsNaN(b)) return PropagateNaN(a, b);
  if (IsInf(a)) return IsInf(b) && SignBit(a) != SignBit(b) ? kDefaultNaN : a;
  if (IsInf(b)) return b;
  if (IsZero(a)) return IsZero(b) ? Zero(SignBit(a) && SignBit(b)) : b;
  if (IsZero(b)) return a;
  Unpacked ua = Unpack(a), ub = Unpack(b);
  if (MagnitudeBelow(ua, ub)) std::swap(ua, ub);
  return AddMagnitudes(ua, ub, ua.negative != ub.negative);
}

// The first 64 bits of the quotient of two normalised significands, and
// what follows them coded for rounding: the low word is kHalf for exactly
// one half of the last place, above or below it for more or less.
void DivideSignificands(uint64_t a, uint64_t b, int32_t& exponent, uint64_t& quotient,
                        uint64_t& rest) {
  // The remainder runs to 65 bits: `high` is its 65th.
  uint64_t remainder = a;
  bool high = false;
  if (a < b) {  // the quotient lies below 1: its leading bit comes one place later
    --exponent;
    high = true;
    remainder = a << 1;
  }
  quotient = 0;
  for (int i = 0; i < 64; ++i) {
    const bool bit = high || remainder >= b;
    if (bit) remainder -= b;  // wraps to the right value when `high` is set
    quotient = (quotient << 1) | (bit ? 1 : 0);
    high = (remainder >> 63) != 0;
    remainder <<= 1;
  }
  // high:remainder is now twice what is left over; compare it with b.
  if (high || remainder > b) {
    rest = kHalf | 1;
  } else if (remainder == b) {
    rest = kHalf;
  } else {
    rest = remainder != 0 ? 1 : 0;
  }
}

}  // namespace

Float80 Add(Float80 a, Float80 b) { return AddSigned(a, b); }

Float80 Subtract(Float80 a, Float80 b) {
  if (IsNaN(b)) return PropagateNaN(a, b);
  return AddSigned(a, Negate(b));
}

Float80 Multiply(Float80 a, Float80 b) {
  if (IsNaN(a) || IsNaN(b)) return PropagateNaN(a, b);
  const bool negative = SignBit(a) != SignBit(b);
  if (IsInf(a) || IsInf(b)) return IsZero(a) || IsZero(b) ? kDefaultNaN : Infinity(negative);
  if (IsZero(a) || IsZero(b)) return Zero(negative);
  const Unpacked ua = Unpack(a), ub = Unpack(b);
  uint64_t hi, lo;
  Multiply64(ua.significand, ub.significand, hi, lo);
  // The product of two significands in [2^63, 2^64) lies in [2^126, 2^128).
  int32_t exponent = ua.exponent + ub.exponent + 1;
  if ((hi & kLeadingBit) == 0) {
    ShiftLeft(hi, lo, 1);
    --exponent;
  }
  return RoundAndPack(negative, exponent + kExponentBias, hi, lo);
}

Float80 Divide(Float80 a, Float80 b) {
  if (IsNaN(a) || IsNaN(b)) return PropagateNaN(a, b);
  const bool negative = SignBit(a) != SignBit(b);
  if (IsInf(a)) return IsInf(b) ? kDefaultNaN : Infinity(negative);
  if (IsInf(b)) return Zero(negative);
  if (IsZero(b)) return IsZero(a) ? kDefaultNaN : Infinity(negative);
  if (IsZero(a)) return Zero(negative);
  const Unpacked ua = Unpack(a), ub = Unpack(b);
  int32_t exponent = ua.exponent - ub.exponent;
  uint64_t quotient, rest;
  DivideSignificands(ua.significand, ub.significand, exponent, quotient, rest);
  return RoundAndPack(negative, exponent + kExponentBias, quotient, rest);
}

Float80 FromInt64(int64_t value) {
  if (value == 0) return Zero(false);
  const bool negative = value < 0;
  const uint64_t magnitude =
      negative ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  const int shift = std::countl_zero(magnitude);
  return {magnitude << shift, uint16_t((63 - shift + kExponentBias) | (negative ? kSignBit : 0))};
}

Float80 FromDouble(double value) {
  const uint64_t bits = BitsOfDouble(value);
  const bool negative = (bits >> 63) != 0;
  const int32_t biased = static_cast<int32_t>((bits >> 52) & 0x7FF);
  const uint64_t fraction = bits & ((uint64_t{1} << 52) - 1);
  const uint16_t sign = negative ? kSignBit : 0;
  if (biased == 0x7FF) {
    if (fraction == 0) return Infinity(negative);
    return {kLeadingBit | kQuietBit | (fraction << 11), uint16_t(kInfinityExponent | sign)};
  }
  if (biased == 0) {
    if (fraction == 0) return Zero(negative);
    const int shift = std::countl_zero(fraction);  // a subnormal double is a normal extended
    return {fraction << shift, uint16_t((-1011 - shift + kExponentBias) | sign)};
  }
  return {kLeadingBit | (fraction << 11), uint16_t((biased - 1023 + kExponentBias) | sign)};
}

double ToDouble(Float80 x) {
  const uint64_t sign = SignBit(x) ? uint64_t{1} << 63 : 0;
  if (IsNaN(x)) {
    return DoubleOfBits(sign | (uint64_t{0x7FF} << 52) | (uint64_t{1} << 51) |
                        ((x.significand & ~kLeadingBit) >> 11));
  }
  const uint64_t infinity = sign | (uint64_t{0x7FF} << 52);
  if (IsInf(x)) return DoubleOfBits(infinity);
  if (IsZero(x)) return DoubleOfBits(sign);
  const Unpacked u = Unpack(x);
  const int32_t biased = u.exponent + 1023;
  if (biased >= 0x7FF) return DoubleOfBits(infinity);
  // 53 bits are kept: 11 are dropped from a normal double, more from a subnormal.
  uint64_t kept = u.significand, dropped = 0;
  ShiftRightJamming(kept, dropped, biased >= 1 ? 11 : 12 - biased);
  if (dropped > kHalf || (dropped == kHalf && (kept & 1) != 0)) ++kept;
  // The leading bit of a normal significand adds one to the exponent field,
  // and a carry out of the significand runs on into it, as it should.
  const uint64_t magnitude = biased >= 1 ? (uint64_t(biased - 1) << 52) + kept : kept;
  if ((magnitude >> 52) >= 0x7FF) return DoubleOfBits(infinity);
  return DoubleOfBits(sign | magnitude);
}

Order Compare(Float80 a, Float80 b) {
  if (IsNaN(a) || IsNaN(b)) return Order::Unordered;
  if (IsZero(a) && IsZero(b)) return Order::Equal;
  if (SignBit(a) != SignBit(b)) return SignBit(a) ? Order::Less : Order::Greater;
  // In the canonical form the fields in order are the magnitude in order.
  const uint16_t ea = a.signExponent & kInfinityExponent, eb = b.signExponent & kInfinityExponent;
  if (ea == eb && a.significand == b.significand) return Order::Equal;
  const bool magnitudeBelow = ea < eb || (ea == eb && a.significand < b.significand);
  return magnitudeBelow != SignBit(a) ? Order::Less : Order::Greater;
}

Float80 RoundToIntegral(Float80 x) {
  if (IsNaN(x)) return PropagateNaN(x, x);
  const int32_t biased = x.signExponent & kInfinityExponent;
  if (biased >= kExponentBias + 63) return x;  // no fraction bits (or an infinity)
  const uint16_t sign = x.signExponent & kSignBit;
  if (biased < kExponentBias - 1) return {0, sign};  // below one half
  if (biased == kExponentBias - 1) {                 // one half up to below 1
    return x.significand == kLeadingBit ? Float80{0, sign}
                                        : Float80{kLeadingBit, uint16_t(kExponentBias | sign)};
  }
  const int fractionBits = kExponentBias + 63 - biased;  // 1 to 63
  const uint64_t unit = uint64_t{1} << fractionBits;
  const uint64_t fraction = x.significand & (unit - 1);
  uint64_t integral = x.significand - fraction;
  const uint64_t half = unit >> 1;
  if (fraction > half || (fraction == half && (integral & unit) != 0)) {
    integral += unit;
    if (integral == 0) return {kLeadingBit, uint16_t((biased + 1) | sign)};
  }
  return {integral, uint16_t(biased | sign)};
}

Float80 TruncToIntegral(Float80 x) {
  if (IsNaN(x)) return PropagateNaN(x, x);
  const int32_t biased = x.signExponent & kInfinityExponent;
  if (biased >= kExponentBias + 63) return x;
  const uint16_t sign = x.signExponent & kSignBit;
  if (biased < kExponentBias) return {0, sign};
  const int fractionBits = kExponentBias + 63 - biased;
  return {x.significand & ~((uint64_t{1} << fractionBits) - 1), x.signExponent};
}

}  // namespace dotacalc::soft
