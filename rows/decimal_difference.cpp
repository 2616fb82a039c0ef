// SPDX-License-Identifier: MIT
// Exact decimal subtraction: each text becomes a sign, a string of digits
// and the power of ten of its last digit; the two are aligned on the smaller
// power and subtracted as whole numbers in decimal.
#include "rows/decimal_difference.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace dotacalc::rows {
namespace {

// ±digits × 10^exponent, digits without leading zeros ("" for zero).
struct TDecimal {
  bool negative = false;
  std::string digits;
  int64_t exponent = 0;
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The digits from `at` on, appended to `digits`; false when there are none.
bool TakeDigits(std::string_view text, size_t& at, std::string& digits) {
  const size_t start = at;
  while (at < text.size() && IsDigit(text[at])) digits += text[at++];
  return at > start;
}

// "E-205", "e+3": the exponent's value; nothing when malformed or beyond
// any real's reach (more than five digits).
std::optional<int64_t> ReadExponent(std::string_view text) {
  size_t at = 0;
  const bool negative = at < text.size() && text[at] == '-';
  if (at < text.size() && (text[at] == '-' || text[at] == '+')) ++at;
  std::string digits;
  if (!TakeDigits(text, at, digits) || at != text.size() || digits.size() > 5) return {};
  const int64_t value = std::stoll(digits);
  return negative ? -value : value;
}

std::optional<TDecimal> ReadDecimal(std::string_view text) {
  TDecimal number;
  size_t at = 0;
  number.negative = at < text.size() && text[at] == '-';
  if (number.negative) ++at;
  if (!TakeDigits(text, at, number.digits)) return {};
  if (at < text.size() && text[at] == '.') {
    const size_t before = number.digits.size();
    if (!TakeDigits(text, ++at, number.digits)) return {};
    number.exponent = -static_cast<int64_t>(number.digits.size() - before);
  }
  if (at < text.size() && (text[at] == 'E' || text[at] == 'e')) {
    const std::optional<int64_t> exponent = ReadExponent(text.substr(at + 1));
    if (!exponent) return {};
    number.exponent += *exponent;
  } else if (at != text.size()) {
    return {};
  }
  number.digits.erase(0, std::min(number.digits.find_first_not_of('0'), number.digits.size()));
  return number;
}

// `digits` followed by `zeros` zeros.
std::string Shifted(const std::string& digits, int64_t zeros) {
  return digits.empty() ? digits : digits + std::string(static_cast<size_t>(zeros), '0');
}

// Compares two digit strings without leading zeros as whole numbers.
int CompareMagnitudes(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  return a.compare(b) < 0 ? -1 : (a == b ? 0 : 1);
}

// a − b for whole numbers in decimal with a ≥ b; no leading zeros.
std::string SubtractMagnitudes(const std::string& a, const std::string& b) {
  std::string result(a.size(), '0');
  int borrow = 0;
  for (size_t i = 0; i < a.size(); ++i) {
    const size_t fromEnd = a.size() - 1 - i;
    int digit = (a[fromEnd] - '0') - borrow - (i < b.size() ? b[b.size() - 1 - i] - '0' : 0);
    borrow = digit < 0 ? 1 : 0;
    result[fromEnd] = static_cast<char>('0' + digit + 10 * borrow);
  }
  result.erase(0, std::min(result.find_first_not_of('0'), result.size()));
  return result;
}

// a + b for whole numbers in decimal.
std::string AddMagnitudes(const std::string& a, const std::string& b) {
  const std::string& longer = a.size() >= b.size() ? a : b;
  const std::string& shorter = a.size() >= b.size() ? b : a;
  std::string result;
  int carry = 0;
  for (size_t i = 0; i < longer.size(); ++i) {
    int digit = longer[longer.size() - 1 - i] - '0' + carry +
                (i < shorter.size() ? shorter[shorter.size() - 1 - i] - '0' : 0);
    carry = digit / 10;
    result += static_cast<char>('0' + digit % 10);
  }
  if (carry != 0) result += '1';
  std::reverse(result.begin(), result.end());
  return result;
}

// a − b, both aligned on the power of ten `exponent`.
TDecimal Subtract(const TDecimal& a, const TDecimal& b) {
  const int64_t exponent = std::min(a.exponent, b.exponent);
  const std::string left = Shifted(a.digits, a.exponent - exponent);
  const std::string right = Shifted(b.digits, b.exponent - exponent);
  TDecimal result{false, {}, exponent};
  if (a.negative != b.negative) {  // a − (−b) = a + b, with a's sign
    result.digits = AddMagnitudes(left, right);
    result.negative = a.negative;
  } else if (CompareMagnitudes(left, right) >= 0) {
    result.digits = SubtractMagnitudes(left, right);
    result.negative = a.negative;
  } else {
    result.digits = SubtractMagnitudes(right, left);
    result.negative = !a.negative;
  }
  return result;
}

constexpr int64_t kMostPlainDigits = 40;

// digits × 10^exponent written plainly: "84" and -2 give "0.84".
std::string PlainText(const std::string& digits, int64_t exponent) {
  if (exponent >= 0) return Shifted(digits, exponent);
  const size_t fraction = static_cast<size_t>(-exponent);
  const std::string padded =
      digits.size() > fraction ? digits : std::string(fraction + 1 - digits.size(), '0') + digits;
  return padded.substr(0, padded.size() - fraction) + "." + padded.substr(padded.size() - fraction);
}

// digits × 10^exponent as "d.ddd" and an exponent, trailing zeros dropped:
// "999" and 297 give "9.99E299".
std::string ExponentText(std::string digits, int64_t exponent) {
  const size_t kept = digits.find_last_not_of('0') + 1;
  exponent += static_cast<int64_t>(digits.size() - kept);
  digits.resize(kept);
  const int64_t leading = exponent + static_cast<int64_t>(digits.size()) - 1;
  const std::string mantissa =
      digits.size() == 1 ? digits : digits.substr(0, 1) + "." + digits.substr(1);
  return mantissa + "E" + std::to_string(leading);
}

std::string SignedText(const TDecimal& number) {
  if (number.digits.empty()) return "0";
  const int64_t digits = static_cast<int64_t>(number.digits.size());
  const int64_t plainDigits =
      std::max(digits, -number.exponent) + std::max<int64_t>(number.exponent, 0);
  const std::string text = plainDigits <= kMostPlainDigits
                               ? PlainText(number.digits, number.exponent)
                               : ExponentText(number.digits, number.exponent);
  return (number.negative ? "-" : "+") + text;
}

}  // namespace

std::optional<std::string> DecimalDifference(std::string_view minuend,
                                             std::string_view subtrahend) {
  const std::optional<TDecimal> a = ReadDecimal(minuend);
  const std::optional<TDecimal> b = ReadDecimal(subtrahend);
  if (!a || !b) return {};
  return SignedText(Subtract(*a, *b));
}

}  // namespace dotacalc::rows
