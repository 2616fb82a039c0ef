// SPDX-License-Identifier: MIT
// Exact decimal arithmetic in millionths: reading, adding, writing.
#include "heroes/exact_decimal.h"

#include <cstdlib>

namespace dotacalc::heroes {
namespace {

constexpr int64_t kOne = 1'000'000;  // millionths in one
// Twelve integer digits keep a magnitude below 10^18 millionths, well inside int64_t, so Parse
// never overflows.
constexpr size_t kMaxIntegerDigits = 12;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The value of `digits` (all of them digits, at most 18) as an integer:
// DigitsValue("065") is 65, DigitsValue("") 0.
int64_t DigitsValue(std::string_view digits) {
  int64_t value = 0;
  for (char c : digits) value = value * 10 + (c - '0');
  return value;
}

// True for a text of one or more digits only: "065" is, "" and "6a" are not.
bool AllDigits(std::string_view text) {
  for (char c : text) {
    if (!IsDigit(c)) return false;
  }
  return !text.empty();
}

}  // namespace

std::optional<ExactDecimal> ExactDecimal::Parse(std::string_view text) {
  // A lone "-" leaves an empty whole part, which AllDigits rejects; "-0" reads as zero.
  const bool negative = text.starts_with('-');
  if (negative) text.remove_prefix(1);
  const size_t point = text.find('.');
  const std::string_view whole = text.substr(0, point);
  const std::string_view fraction =
      point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
  // Also rejects ".5", whose whole part is empty.
  if (!AllDigits(whole) || whole.size() > kMaxIntegerDigits) return std::nullopt;
  // A "." with nothing after it ("1.") fails here too, because AllDigits needs at least one digit.
  if (point != std::string_view::npos &&
      (!AllDigits(fraction) || fraction.size() > static_cast<size_t>(kFractionDigits))) {
    return std::nullopt;
  }
  int64_t fractionMillionths = DigitsValue(fraction);
  // Scales the fraction to six places: "65" is 65, then 650000 millionths.
  for (size_t i = fraction.size(); i < static_cast<size_t>(kFractionDigits); ++i) {
    fractionMillionths *= 10;
  }
  // "2.5" becomes 2 × 1'000'000 + 500000 = 2500000.
  const int64_t magnitude = DigitsValue(whole) * kOne + fractionMillionths;
  return ExactDecimal(negative ? -magnitude : magnitude);
}

ExactDecimal ExactDecimal::operator+(ExactDecimal other) const {
  return ExactDecimal(millionths_ + other.millionths_);
}

ExactDecimal ExactDecimal::operator-(ExactDecimal other) const {
  return ExactDecimal(millionths_ - other.millionths_);
}

// For a negative value, % gives a negative remainder or zero, so the zero test still holds.
bool ExactDecimal::IsWhole() const { return millionths_ % kOne == 0; }

std::string ExactDecimal::Text(std::string_view separator) const {
  const int64_t magnitude = std::llabs(millionths_);
  std::string text = millionths_ < 0 ? "-" : "";
  text += std::to_string(magnitude / kOne);
  int64_t fraction = magnitude % kOne;
  if (fraction == 0) return text;
  int digits = kFractionDigits;
  // Drops trailing zeros and counts the places left: 450000 becomes 45 with two digits.
  while (fraction % 10 == 0) {
    fraction /= 10;
    --digits;
  }
  const std::string fractionDigits = std::to_string(fraction);
  text += separator;
  // Restores leading zeros the integer lost: 0.05 leaves fraction 5 with two digits, so one "0"
  // comes first, giving "05".
  text.append(static_cast<size_t>(digits) - fractionDigits.size(), '0');
  text += fractionDigits;
  return text;
}

}  // namespace dotacalc::heroes
