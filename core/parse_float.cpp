// SPDX-License-Identifier: MIT
// ParseFloat: reals as typed in a box, with the user's decimal separator.
#include "parse_float.h"

#include <cassert>
#include <cstdint>
#include <string>

#include "failures.h"
#include "power_of_ten.h"

namespace dotacalc {
namespace {

// The exponent's digits are taken while the value read so far is below
// this; one digit more fails the text, so no exponent above 4999 passes.
constexpr int64_t kExponentDigitLimit = 500;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

[[noreturn]] void FailNotReal(std::string_view text) {
  throw ConversionError(text, "is not a real number");
}

[[noreturn]] void FailTooLarge(std::string_view text) {
  throw ConversionError(text, "is too large for a real number");
}

// A cursor over the text being read.
struct Reader {
  std::string_view text;
  size_t pos = 0;

  bool AtEnd() const { return pos >= text.size(); }
  bool Take(char c) {
    if (AtEnd() || text[pos] != c) return false;
    ++pos;
    return true;
  }
  bool Take(std::string_view s) {
    if (s.size() == 1) return Take(s[0]);  // the usual separator, without a compare call
    if (text.substr(pos, s.size()) != s) return false;
    pos += s.size();
    return true;
  }
  void SkipSpaces() {
    while (Take(' ')) {
    }
  }
};

// The mantissa's digits as one integer D, built left to right as
// D * 10 + digit with each step rounded to extended. While D stays below
// 2^63 every such step is exact (a 64-bit significand holds every integer
// below 2^64), so the leading digits, 18 at least, are accumulated in an
// integer and converted once, to the same bits; the steps beyond round in
// extended, one by one.
struct Mantissa {
  // D while it is held exactly as an integer; `digits` is unused then.
  int64_t exact = 0;
  bool inExtended = false;
  Extended digits;
  int64_t fractionDigits = 0;
  bool present = false;

  // The largest D for which D * 10 + 9 still fits an int64_t.
  static constexpr int64_t kExactLimit = (INT64_MAX - 9) / 10;

  void AddDigit(int digit) {
    if (!inExtended) {
      if (exact <= kExactLimit) {
        exact = exact * 10 + digit;
        return;
      }
      digits = Extended(exact);
      inExtended = true;
    }
    digits = digits * kSmallPowersOfTen[1];
    digits = digits + Extended(int32_t{digit});
  }

  // D as an extended value.
  Extended Value() const { return inExtended ? digits : Extended(exact); }
};

void AccumulateDigits(Reader& reader, Mantissa& mantissa, bool fraction) {
  const size_t start = reader.pos;
  while (!reader.AtEnd() && IsDigit(reader.text[reader.pos])) {
    mantissa.AddDigit(reader.text[reader.pos] - '0');
    ++reader.pos;
  }
  const auto count = static_cast<int64_t>(reader.pos - start);
  if (fraction) mantissa.fractionDigits += count;
  if (count > 0) mantissa.present = true;
}

Mantissa ReadMantissa(Reader& reader, std::string_view separator) {
  Mantissa mantissa;
  AccumulateDigits(reader, mantissa, false);
  if (reader.Take(separator)) {
    mantissa.present = true;
    AccumulateDigits(reader, mantissa, true);
  }
  if (!mantissa.present) FailNotReal(reader.text);
  return mantissa;
}

// The optional exponent; "e" with no digits is exponent 0.
int64_t ReadExponent(Reader& reader) {
  if (!reader.Take('E') && !reader.Take('e')) return 0;
  bool negative = false;
  if (reader.Take('-')) {
    negative = true;
  } else {
    reader.Take('+');
  }
  int64_t value = 0;
  while (!reader.AtEnd() && IsDigit(reader.text[reader.pos])) {
    if (value >= kExponentDigitLimit) FailNotReal(reader.text);
    value = value * 10 + (reader.text[reader.pos] - '0');
    ++reader.pos;
  }
  return negative ? -value : value;
}

}  // namespace

Extended ParseFloat(std::string_view text, std::string_view separator) {
  assert(!separator.empty() && "a separator of one character");
  Reader reader{text};
  reader.SkipSpaces();
  bool negative = false;
  if (reader.Take('-')) {
    negative = true;
  } else {
    reader.Take('+');
  }
  const Mantissa mantissa = ReadMantissa(reader, separator);
  const int64_t exponent = ReadExponent(reader);
  reader.SkipSpaces();
  if (!reader.AtEnd()) FailNotReal(text);

  // A mantissa whose digits alone overflow fails here, before the scaling:
  // a scale of 10^-5120 or below would otherwise turn the infinity into 0.
  const Extended digits = mantissa.Value();
  if (mantissa.inExtended && IsInf(digits)) FailTooLarge(text);  // an integer D is finite
  const int64_t scale = exponent - mantissa.fractionDigits;
  Extended value = ScaleByPowerOfTen(digits, scale);
  // Only a scale up can overflow: D is finite, and a division by a power of
  // ten (or none) leaves it finite, so that test needs no x87 comparison.
  if (scale > 0 && IsInf(value)) FailTooLarge(text);
  if (negative) value = -value;
  return value;
}

}  // namespace dotacalc
