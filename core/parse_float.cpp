// SPDX-License-Identifier: MIT
// ParseFloat: reals as typed in a box, with the user's decimal separator.
#include "parse_float.h"

#include <string>

#include "decimal_separator.h"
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
// D * 10 + digit with each step rounded to extended.
struct Mantissa {
  Extended digits;
  int64_t fractionDigits = 0;
  bool present = false;
};

void AccumulateDigits(Reader& reader, Mantissa& mantissa, bool fraction) {
  while (!reader.AtEnd() && IsDigit(reader.text[reader.pos])) {
    mantissa.digits = mantissa.digits * kSmallPowersOfTen[1];
    mantissa.digits = mantissa.digits + Extended(int32_t{reader.text[reader.pos] - '0'});
    if (fraction) ++mantissa.fractionDigits;
    mantissa.present = true;
    ++reader.pos;
  }
}

Mantissa ReadMantissa(Reader& reader) {
  Mantissa mantissa;
  AccumulateDigits(reader, mantissa, false);
  if (reader.Take(DecimalSeparator())) {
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

Extended ParseFloat(std::string_view text) {
  Reader reader{text};
  reader.SkipSpaces();
  bool negative = false;
  if (reader.Take('-')) {
    negative = true;
  } else {
    reader.Take('+');
  }
  const Mantissa mantissa = ReadMantissa(reader);
  const int64_t exponent = ReadExponent(reader);
  reader.SkipSpaces();
  if (!reader.AtEnd()) FailNotReal(text);

  // A mantissa whose digits alone overflow fails here, before the scaling:
  // a scale of 10^-5120 or below would otherwise turn the infinity into 0.
  if (IsInf(mantissa.digits)) FailTooLarge(text);
  Extended value = ScaleByPowerOfTen(mantissa.digits, exponent - mantissa.fractionDigits);
  if (IsInf(value)) FailTooLarge(text);
  if (negative) value = -value;
  return value;
}

}  // namespace dotacalc
