// SPDX-License-Identifier: MIT
// Fuzz target: ParseFloat with "." or "," as separator (the first byte
// chooses, the rest is the text). It must give a value or raise
// ConversionError and nothing else, leave the floating-point settings as it
// found them, and every text written of its value must be a clean line.
// For a finite, nonzero, normal value, GeneralFloatText's 15 digits must
// read back within 1 part in 10^14 of the value; a mantissa whose digits
// overflow the extended range must fail; and a text whose digits spell a
// magnitude well inside the range must read as a value of that magnitude.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/decimal_separator.h"
#include "core/failures.h"
#include "core/float_text.h"
#include "core/fp_environment.h"
#include "core/parse_float.h"
#include "fuzz_checks.h"

namespace {

using dotacalc::Extended;

// The largest 15-digit value within the extended range: above it the
// general text rounds up to a number ParseFloat rightly rejects.
const Extended kLargestPrintable = dotacalc::ParseFloat("1.18973149535723e4932", ".");
const Extended kReadBackTolerance = dotacalc::ParseFloat("1e-14", ".");

// Decimal magnitudes the extended range holds with room to spare.
constexpr int64_t kSafeMagnitude = 4900;
// A mantissa of this many significant digits is at least 10^4933, beyond the
// extended range, so its integer D overflows while it is read.
constexpr int64_t kOverflowingDigits = 4934;
// Scaling by 10^n for n at or below this gives 0 by rule, whatever D is.
constexpr int64_t kScaleToZero = -5120;

// What the digits of a text ParseFloat accepted spell.
struct Spelled {
  bool nonzero = false;
  int64_t magnitude = 0;    // k with the value in [10^k, 10^(k+1)): 4 for " 12.5e3"
  int64_t significant = 0;  // digits from the first nonzero one on: 3 for " 12.5e3"
  int64_t scale = 0;        // n, the exponent less the fraction digits: 2 for " 12.5e3"
};

Spelled Spell(std::string_view text, std::string_view separator) {
  size_t pos = text.find_first_not_of(' ');
  if (pos != std::string_view::npos && (text[pos] == '+' || text[pos] == '-')) ++pos;
  int64_t integerDigits = 0, fractionDigits = 0, digits = 0, firstNonzero = -1;
  bool inFraction = false;
  for (; pos < text.size(); ++pos) {
    if (!inFraction && text.substr(pos, separator.size()) == separator) {
      inFraction = true;
      pos += separator.size() - 1;
    } else if (text[pos] >= '0' && text[pos] <= '9') {
      if (firstNonzero < 0 && text[pos] != '0') firstNonzero = digits;
      ++(inFraction ? fractionDigits : integerDigits);
      ++digits;
    } else {
      break;
    }
  }
  int64_t exponent = 0;
  if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
    ++pos;
    const bool negative = pos < text.size() && text[pos] == '-';
    if (pos < text.size() && (text[pos] == '-' || text[pos] == '+')) ++pos;
    for (; pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; ++pos) {
      exponent = exponent * 10 + (text[pos] - '0');
    }
    if (negative) exponent = -exponent;
  }
  Spelled s;
  s.scale = exponent - fractionDigits;
  if (firstNonzero < 0) return s;
  s.nonzero = true;
  s.magnitude = integerDigits - 1 - firstNonzero + exponent;
  s.significant = digits - firstNonzero;
  return s;
}

// log10 |x| for a finite nonzero x, from its binary exponent and the
// leading bits of its significand (|x| may lie far beyond the doubles).
double Log10OfMagnitude(Extended x) {
  const int exponent = dotacalc::BinaryExponent(x);
  const double significand = static_cast<double>(x.Bits().significand) / 0x1p63;
  return exponent * 0.30102999566398120 + std::log10(significand);
}

// A mantissa too long for the extended range must fail (its D overflows);
// otherwise, where the scaling is by the tables and the magnitude well in
// range, the value must have the magnitude the text spells, and not be 0.
void CheckMagnitude(std::string_view text, std::string_view separator, Extended value) {
  const Spelled s = Spell(text, separator);
  if (s.significant >= kOverflowingDigits) {
    dotacalc::fuzz::Fail("a mantissa beyond the extended range read as a value", text);
  }
  if (!s.nonzero || s.scale <= kScaleToZero) return;
  if (s.magnitude < -kSafeMagnitude || s.magnitude > kSafeMagnitude) return;
  if (value == Extended())
    dotacalc::fuzz::Fail("a text of a nonzero magnitude in range read as 0", text);
  const auto magnitude = static_cast<int64_t>(std::floor(Log10OfMagnitude(value)));
  if (magnitude < s.magnitude - 1 || magnitude > s.magnitude + 1) {
    dotacalc::fuzz::Fail("ParseFloat gave a value of another magnitude than the text spells", text);
  }
}

void CheckTexts(Extended value, std::string_view separator) {
  using namespace dotacalc;
  fuzz::RequireCleanLine(GeneralFloatText(value, separator), "GeneralFloatText");
  for (int decimals : {1, 2}) {
    const std::string fixed = FixedFloatText(value, decimals, 2, separator);
    fuzz::RequireCleanLine(fixed, "FixedFloatText");
    fuzz::Require(fixed.size() >= 3, "a fixed text has at least three characters");
  }
}

void CheckReadBack(Extended value, std::string_view separator) {
  using namespace dotacalc;
  const Extended magnitude = Abs(value);
  if (!(magnitude >= Extended::SmallestNormal() && magnitude <= kLargestPrintable)) {
    return;
  }
  const std::string printed = GeneralFloatText(value, separator);
  Extended reread;
  try {
    reread = ParseFloat(printed, separator);
  } catch (...) {
    fuzz::Fail("ParseFloat rejects a text GeneralFloatText wrote", printed);
  }
  if (!(Abs(reread - value) <= magnitude * kReadBackTolerance)) {
    fuzz::Fail("GeneralFloatText read back is further than 1e-14 from the value", printed);
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  dotacalc::InitFloatingPointEnvironment();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace dotacalc;
  if (size == 0) return 0;
  const std::string_view separator = fuzz::SeparatorOfByte(data[0], false);
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  Extended value;
  try {
    value = ParseFloat(text, separator);
  } catch (const ConversionError&) {
    fuzz::Require(FloatingPointEnvironmentIsSet(), "a failed ParseFloat changed the settings");
    return 0;
  } catch (...) {
    fuzz::Fail("ParseFloat raised something other than ConversionError", text);
  }
  fuzz::Require(FloatingPointEnvironmentIsSet(), "ParseFloat changed the floating-point settings");
  fuzz::Require(IsFinite(value), "ParseFloat gave a value that is not finite");
  CheckMagnitude(text, separator, value);
  CheckTexts(value, separator);
  CheckReadBack(value, separator);
  return 0;
}
