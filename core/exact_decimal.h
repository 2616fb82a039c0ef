// SPDX-License-Identifier: MIT
// Exact decimals, the one place they are computed:
//   - ExactDecimal, a decimal number of any size read from a text and added,
//     subtracted, compared and written again without rounding: the sums of
//     item and skill bonuses (0.65 + 0.8 is 1.45) and the difference of two
//     printed numbers (DecimalDifference, what a comparison of two builds
//     shows beside their values);
//   - ExactDecimalText, the exact decimal of an extended real, as an
//     explanation shows every real: the 21 significant digits nearest to the
//     binary value itself, enough to tell any two 80-bit values apart. Not
//     the report's digit generation, which scales in extended and rounds
//     twice: this one is exact at every size.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "extended.h"

namespace dotacalc {

// A decimal number held as a sign, a string of digits and the power of ten
// of its last digit, so that every operation is exact at any size: 0.65 is
// 65 x 10^-2, and 0.65 + 0.8 is exactly 1.45. A value keeps the fraction
// digits it was read or computed with (2.50 keeps two, 25.0 - 24 is 1.0);
// comparisons and Text() see only its value. Default-constructed it is 0.
class ExactDecimal {
 public:
  // The most digits Parse reads before and after the point: what the game
  // data's numbers may hold.
  static constexpr size_t kMostIntegerDigits = 12;
  static constexpr size_t kMostFractionDigits = 6;

  ExactDecimal() = default;

  // A number of the game data: an optional "-", one to twelve digits, and
  // optionally "." with one to six digits; nullopt for anything else.
  // Parse("0.65") is 0.65; Parse("1,5"), Parse(".5"), Parse("1e3") and
  // Parse("1.0000001") are nullopt.
  static std::optional<ExactDecimal> Parse(std::string_view text);

  // A number as the report prints it with "." as separator: an optional
  // "-", digits, an optional "." with digits, an optional "E" or "e" with an
  // optional sign and one to five digits; nullopt for anything else ("",
  // "INF", "1.", "1E", "1E999999"). ParsePrinted("0.999E-205") is
  // 999 x 10^-208; ParsePrinted("25.0") keeps its one fraction digit.
  static std::optional<ExactDecimal> ParsePrinted(std::string_view text);

  // The sum and the difference, exact, with the fraction digits of the
  // operand that has more: Parse("0.65") + Parse("0.8") is 1.45;
  // ParsePrinted("25.0") - ParsePrinted("24") is 1.0.
  ExactDecimal operator+(const ExactDecimal& other) const;
  ExactDecimal operator-(const ExactDecimal& other) const;

  // The product, exact, with the fraction digits of both operands: the
  // combined factor of two resistances, Parse("0.74") * Parse("0.84") is
  // 0.6216; Parse("1.5") * Parse("-3") is -4.5.
  ExactDecimal operator*(const ExactDecimal& other) const;

  // The order of the values: Parse("2.50") == Parse("2.5"), Parse("-1") <
  // Parse("0"), and -0 equals 0.
  std::strong_ordering operator<=>(const ExactDecimal& other) const;
  bool operator==(const ExactDecimal& other) const;

  // True for a whole number: Parse("3.0") is whole, Parse("0.5") is not.
  bool IsWhole() const;

  // The shortest text: no trailing zeros of the fraction, no fraction at all
  // for a whole number, `separator` between the integer digits and the
  // fraction. 1.45 gives "1,45" with ","; 6 gives "6"; -0.5 gives "-0.5"
  // with "."; zero and -0 give "0".
  std::string Text(std::string_view separator) const;

  // The text of a difference: the sign ("+" or "-"; "0" alone for zero) and
  // every fraction digit the value keeps, written plainly while that takes
  // at most 40 digits, else as digits and an exponent with every digit kept
  // and the trailing zeros dropped. 0.84 gives "+0.84"; -37 gives "-37";
  // 1.0 gives "+1.0"; 999 x 10^-208 gives "+9.99E-206".
  std::string SignedText() const;

 private:
  // ±digits x 10^exponent; leading zeros of `digits` are dropped.
  ExactDecimal(bool negative, std::string digits, int64_t exponent);

  bool negative_ = false;
  std::string digits_;  // without leading zeros: "" for zero
  int64_t exponent_ = 0;
};

// `minuend` - `subtrahend` exactly, for two decimal texts with "." as
// separator as the report writes them (ExactDecimal::ParsePrinted), as
// ExactDecimal::SignedText writes it: as many fraction digits as the longer
// operand's. Nothing for a text that is not such a number ("", "INF").
// ("1.00", "0.16") gives "+0.84"; ("285", "322") "-37"; ("1.38", "1.38") "0";
// ("1E300", "1") "+9.99...9E299" with 300 nines.
std::optional<std::string> DecimalDifference(std::string_view minuend, std::string_view subtrahend);

// The significant digits every finite real is written with.
inline constexpr int kExactDecimalDigits = 21;

// The decimal with 21 significant digits nearest to the exact value of x,
// a tie going to the even last digit; trailing zeros are kept, so every
// finite value shows all 21 digits. "." is the decimal point, "-" the sign
// of a negative value and of -0. With E the decimal exponent of the rounded
// value (10^E <= |rounded| < 10^(E+1)):
//   -4 <= E <= 19: plain, "23.9999999999999995559", "0.000244140625000000000000"
//                  for 2^-12;
//   E = 20:        the 21 digits of an integer, no point: "100000000000000000000";
//   otherwise:     one digit, the point, twenty digits, "E" and the exponent
//                  without "+" or leading zeros: "1.00000000000000000000E21",
//                  "6.10351562500000000000E-5" for 2^-14, and for the smallest
//                  subnormal "3.64519953188247460253E-4951".
// Zero is "0.00000000000000000000" (-0 with its sign); an infinity "INF" or
// "-INF", a NaN "NAN", as the report writes them.
// ExactDecimalText(Extended(2.22)) is "2.22000000000000019540", the double
// nearest 2.22; 24 - 2^-51 in extended is "23.9999999999999995559".
std::string ExactDecimalText(Extended x);

// The same text appended to `out`.
void AppendExactDecimalText(std::string& out, Extended x);

}  // namespace dotacalc
