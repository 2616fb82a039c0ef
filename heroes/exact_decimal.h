// SPDX-License-Identifier: MIT
// Exact decimal numbers for the sums of item bonuses: the tables' texts read
// without rounding, added, compared and written again with any separator.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace dotacalc::heroes {

// A decimal number held as a whole count of millionths, so that 0.65 + 0.8
// is exactly 1.45. Default-constructed it is 0.
class ExactDecimal {
 public:
  static constexpr int kFractionDigits = 6;

  ExactDecimal() = default;

  // Reads an optional "-", one to twelve digits, and optionally "." with one
  // to six digits; nullopt for anything else. Parse("0.65") is 0.65;
  // Parse("1,5"), Parse(".5") and Parse("1e3") are nullopt.
  static std::optional<ExactDecimal> Parse(std::string_view text);

  // The sum and the difference, exact. Parse("0.65") + Parse("0.8") is 1.45.
  ExactDecimal operator+(ExactDecimal other) const;
  ExactDecimal operator-(ExactDecimal other) const;

  // True for a whole number: Parse("3.0") is whole, Parse("0.5") is not.
  bool IsWhole() const;

  // The shortest text: no trailing zeros of the fraction, no fraction at all
  // for a whole number, `separator` between the integer digits and the
  // fraction. 1.45 gives "1,45" with ","; 6 gives "6"; -0.5 gives "-0.5"
  // with "."; zero gives "0".
  std::string Text(std::string_view separator) const;

  auto operator<=>(const ExactDecimal&) const = default;

 private:
  explicit ExactDecimal(int64_t millionths) : millionths_(millionths) {}

  int64_t millionths_ = 0;
};

}  // namespace dotacalc::heroes
