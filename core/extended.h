// SPDX-License-Identifier: MIT
// The 80-bit extended real in which every statistic is computed: a small
// value type with two backends, chosen when the project is configured.
//   native:   the x87 long double of GCC and Clang on x86 and x86-64, the
//             default there (DOTACALC_SOFT_EXTENDED=0);
//   software: the same format in plain integer code (core/soft_extended.h),
//             everywhere else, and on x86 with -DDOTACALC_SOFT_EXTENDED=ON.
// Both give the same bits for every operation; the differential test of the
// core checks the software one against the x87. Integers and doubles enter
// exactly and only by an explicit conversion, so every widening is visible.
#pragma once

#include <cstdint>
#include <cstring>
#include <type_traits>

#include "soft_extended.h"

#ifndef DOTACALC_SOFT_EXTENDED
#if (defined(__x86_64__) || defined(__i386__)) && defined(__GNUC__) && !defined(__EMSCRIPTEN__)
#define DOTACALC_SOFT_EXTENDED 0
#else
#define DOTACALC_SOFT_EXTENDED 1
#endif
#endif

#if !DOTACALC_SOFT_EXTENDED
#include <cmath>
#include <limits>
#endif

namespace dotacalc {

// True in a build whose Extended is computed in integer code.
inline constexpr bool kSoftwareExtended = DOTACALC_SOFT_EXTENDED != 0;

class Extended {
 public:
  constexpr Extended() = default;  // +0
  explicit Extended(int32_t value);
  explicit Extended(int64_t value);
  explicit Extended(double value);

  // The value with these fields; a constant written this way has the same
  // bits in both backends. FromBits({0xA000000000000000, 0x4002}) is 10.
  static constexpr Extended FromBits(soft::Float80 bits);
  soft::Float80 Bits() const;

  static constexpr Extended Infinity() { return FromBits({soft::kLeadingBit, 0x7FFF}); }
  static constexpr Extended QuietNaN() { return FromBits({0xC000000000000000, 0x7FFF}); }
  static constexpr Extended Largest() { return FromBits({~uint64_t{0}, 0x7FFE}); }
  static constexpr Extended SmallestNormal() { return FromBits({soft::kLeadingBit, 1}); }
  static constexpr Extended SmallestSubnormal() { return FromBits({1, 0}); }

  // Rounded to the nearest double, ties to even; too large a finite value
  // becomes an infinity (the caller tests for that, see StoreAsDouble).
  double ToDouble() const;

  friend Extended operator+(Extended a, Extended b);
  friend Extended operator-(Extended a, Extended b);
  friend Extended operator*(Extended a, Extended b);
  friend Extended operator/(Extended a, Extended b);
  friend Extended operator-(Extended a);
  // Any comparison with a NaN is false, except !=; -0 equals +0.
  friend bool operator==(Extended a, Extended b);
  friend bool operator<(Extended a, Extended b);
  friend bool operator<=(Extended a, Extended b);
  friend bool operator!=(Extended a, Extended b) { return !(a == b); }
  friend bool operator>(Extended a, Extended b) { return b < a; }
  friend bool operator>=(Extended a, Extended b) { return b <= a; }

 private:
#if DOTACALC_SOFT_EXTENDED
  explicit constexpr Extended(soft::Float80 bits) : bits_(bits) {}
  soft::Float80 bits_{};
#else
  explicit constexpr Extended(long double value, int) : value_(value) {}
  static constexpr long double NativeFromBits(soft::Float80 bits);
  long double value_ = 0;

  static_assert(std::numeric_limits<long double>::digits == 64 &&
                    std::numeric_limits<long double>::max_exponent == 16384,
                "the native backend needs the x87 80-bit long double; configure with "
                "-DDOTACALC_SOFT_EXTENDED=ON");
#endif
  friend bool SignBit(Extended x);
  friend Extended Abs(Extended x);
  friend bool IsNaN(Extended x);
  friend bool IsInf(Extended x);
  friend bool IsFinite(Extended x);
  friend Extended RoundToIntegral(Extended x);
  friend Extended TruncToIntegral(Extended x);
  friend int64_t IntegralToInt64(Extended x);
  friend int BinaryExponent(Extended x);
};

static_assert(std::is_trivially_copyable_v<Extended>);

// The sign bit: true for -0 and for every negative value.
bool SignBit(Extended x);
Extended Abs(Extended x);
bool IsNaN(Extended x);
bool IsInf(Extended x);
bool IsFinite(Extended x);

// x rounded to an integral value to nearest, ties to even (2.5 gives 2),
// or toward zero (-2.9 gives -2). Infinities and NaNs come back unchanged.
Extended RoundToIntegral(Extended x);
Extended TruncToIntegral(Extended x);

// The integral x as a 64-bit integer. Precondition (asserted): x is
// integral and lies in -2^63..2^63-1 (RoundToInt and TruncToInt test that
// first). IntegralToInt64(Extended(-7.0)) is -7.
int64_t IntegralToInt64(Extended x);

// b with 2^b <= |x| < 2^(b+1). Precondition (asserted): x finite and not zero.
// BinaryExponent(Extended(10)) is 3.
int BinaryExponent(Extended x);

#if DOTACALC_SOFT_EXTENDED

inline Extended::Extended(int32_t value) : bits_(soft::FromInt64(value)) {}
inline Extended::Extended(int64_t value) : bits_(soft::FromInt64(value)) {}
inline Extended::Extended(double value) : bits_(soft::FromDouble(value)) {}
constexpr Extended Extended::FromBits(soft::Float80 bits) { return Extended(bits); }
inline soft::Float80 Extended::Bits() const { return bits_; }
inline double Extended::ToDouble() const { return soft::ToDouble(bits_); }

inline Extended operator+(Extended a, Extended b) { return Extended(soft::Add(a.bits_, b.bits_)); }
inline Extended operator-(Extended a, Extended b) {
  return Extended(soft::Subtract(a.bits_, b.bits_));
}
inline Extended operator*(Extended a, Extended b) {
  return Extended(soft::Multiply(a.bits_, b.bits_));
}
inline Extended operator/(Extended a, Extended b) {
  return Extended(soft::Divide(a.bits_, b.bits_));
}
inline Extended operator-(Extended a) { return Extended(soft::Negate(a.bits_)); }
inline bool operator==(Extended a, Extended b) {
  return soft::Compare(a.bits_, b.bits_) == soft::Order::Equal;
}
inline bool operator<(Extended a, Extended b) {
  return soft::Compare(a.bits_, b.bits_) == soft::Order::Less;
}
inline bool operator<=(Extended a, Extended b) {
  const soft::Order order = soft::Compare(a.bits_, b.bits_);
  return order == soft::Order::Less || order == soft::Order::Equal;
}

inline bool SignBit(Extended x) { return soft::SignBit(x.bits_); }
inline Extended Abs(Extended x) { return Extended(soft::Abs(x.bits_)); }
inline bool IsNaN(Extended x) { return soft::IsNaN(x.bits_); }
inline bool IsInf(Extended x) { return soft::IsInf(x.bits_); }
inline bool IsFinite(Extended x) {
  return (x.bits_.signExponent & soft::kInfinityExponent) != soft::kInfinityExponent;
}
inline Extended RoundToIntegral(Extended x) { return Extended(soft::RoundToIntegral(x.bits_)); }
inline Extended TruncToIntegral(Extended x) { return Extended(soft::TruncToIntegral(x.bits_)); }
inline int64_t IntegralToInt64(Extended x) { return soft::IntegralToInt64(x.bits_); }
inline int BinaryExponent(Extended x) { return soft::BinaryExponent(x.bits_); }

#else  // the x87 long double

inline Extended::Extended(int32_t value) : value_(value) {}
inline Extended::Extended(int64_t value) : value_(static_cast<long double>(value)) {}
inline Extended::Extended(double value) : value_(value) {}

// At run time the fields are copied into the register image; in a constant
// expression the value is built by exact scaling by powers of two.
constexpr long double Extended::NativeFromBits(soft::Float80 bits) {
  if (!std::is_constant_evaluated()) {
    long double value = 0;
    std::memcpy(&value, &bits.significand, sizeof bits.significand);
    std::memcpy(reinterpret_cast<char*>(&value) + sizeof bits.significand, &bits.signExponent,
                sizeof bits.signExponent);
    return value;
  }
  const bool negative = (bits.signExponent & soft::kSignBit) != 0;
  const int biased = bits.signExponent & soft::kInfinityExponent;
  long double magnitude = static_cast<long double>(bits.significand);
  if (biased == soft::kInfinityExponent) {
    magnitude = (bits.significand << 1) == 0 ? std::numeric_limits<long double>::infinity()
                                             : std::numeric_limits<long double>::quiet_NaN();
  } else if (biased == 0) {
    magnitude *= std::numeric_limits<long double>::denorm_min();
  } else {
    // Each step is exact: the value stays between the significand and the result.
    for (int scale = biased - soft::kExponentBias - 63; scale != 0;) {
      const int step = scale > 0 ? (scale < 64 ? scale : 64) : (scale > -64 ? scale : -64);
      magnitude *= step > 0 ? static_cast<long double>(uint64_t{1} << (step - 1)) * 2
                            : 1 / (static_cast<long double>(uint64_t{1} << (-step - 1)) * 2);
      scale -= step;
    }
  }
  return negative ? -magnitude : magnitude;
}

constexpr Extended Extended::FromBits(soft::Float80 bits) {
  return Extended(NativeFromBits(bits), 0);
}

inline soft::Float80 Extended::Bits() const {
  soft::Float80 bits;
  std::memcpy(&bits.significand, &value_, sizeof bits.significand);
  std::memcpy(&bits.signExponent, reinterpret_cast<const char*>(&value_) + sizeof bits.significand,
              sizeof bits.signExponent);
  return bits;
}

// The x87 rounds to the double in the mode of its control word: to nearest.
inline double Extended::ToDouble() const { return static_cast<double>(value_); }

inline Extended operator+(Extended a, Extended b) { return Extended(a.value_ + b.value_, 0); }
inline Extended operator-(Extended a, Extended b) { return Extended(a.value_ - b.value_, 0); }
inline Extended operator*(Extended a, Extended b) { return Extended(a.value_ * b.value_, 0); }
inline Extended operator/(Extended a, Extended b) { return Extended(a.value_ / b.value_, 0); }
inline Extended operator-(Extended a) { return Extended(-a.value_, 0); }
inline bool operator==(Extended a, Extended b) { return a.value_ == b.value_; }
inline bool operator<(Extended a, Extended b) { return a.value_ < b.value_; }
inline bool operator<=(Extended a, Extended b) { return a.value_ <= b.value_; }

// The sign from the fields: std::signbit would examine the register with
// fxam and wait for the status word.
inline bool SignBit(Extended x) { return soft::SignBit(x.Bits()); }
inline Extended Abs(Extended x) { return Extended(std::fabs(x.value_), 0); }
inline bool IsNaN(Extended x) { return std::isnan(x.value_); }
inline bool IsInf(Extended x) { return std::isinf(x.value_); }
// One comparison, false for a NaN.
inline bool IsFinite(Extended x) { return std::fabs(x.value_) <= Extended::Largest().value_; }
// rint rounds in the control word's mode, to nearest with ties to even.
inline Extended RoundToIntegral(Extended x) { return Extended(std::rint(x.value_), 0); }
// The truncation and the binary exponent work on the fields: the x87 would
// switch its control word to round toward zero for each truncation, and
// ilogbl is a library call; the results are the same bits.
inline Extended TruncToIntegral(Extended x) {
  return Extended::FromBits(soft::TruncToIntegral(x.Bits()));
}
inline int BinaryExponent(Extended x) { return soft::BinaryExponent(x.Bits()); }
// An integral value is stored as an integer exactly in any rounding mode, so
// fistp needs no switch of the control word. A build with assertions checks
// the precondition on the fields first.
inline int64_t IntegralToInt64(Extended x) {
#ifndef NDEBUG
  static_cast<void>(soft::IntegralToInt64(x.Bits()));
#endif
  int64_t integer;
  __asm__("fistpll %0" : "=m"(integer) : "t"(x.value_) : "st");
  return integer;
}

#endif

}  // namespace dotacalc
