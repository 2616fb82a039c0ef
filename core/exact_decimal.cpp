// SPDX-License-Identifier: MIT
// ExactDecimal: each text becomes a sign, a string of digits and the power of
// ten of its last digit; two numbers are aligned on the smaller power and
// added or subtracted as whole numbers in decimal. (ExactDecimalText, the
// decimal of an extended, is in exact_decimal_text.cpp.)
#include "exact_decimal.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace dotacalc {
namespace {

// The most digits of a printed number's exponent: more is beyond any real's
// reach.
constexpr size_t kMostExponentDigits = 5;

// The most digits a difference is written with plainly.
constexpr int64_t kMostPlainDigits = 40;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The digits of `text` from `at` on, appended to `digits`; `at` moves past
// them. Returns how many there were: 2 for "12.5" from 0.
size_t TakeDigits(std::string_view text, size_t& at, std::string& digits) {
  const size_t start = at;
  while (at < text.size() && IsDigit(text[at])) digits += text[at++];
  return at - start;
}

// A number text up to its exponent, as written: "-12.50" is {true, "1250",
// 2, 2, 6}.
struct TMantissa {
  bool negative = false;
  std::string digits;  // the integer's digits, then the fraction's, as written
  size_t integerDigits = 0;
  size_t fractionDigits = 0;
  size_t end = 0;  // where the mantissa stops in the text
};

// Reads "-"? digits ("." digits)? from the start of `text`; nothing when
// the integer digits, or the fraction's after a point, are missing.
// "-1.25E3" gives {true, "125", 1, 2, 5}.
std::optional<TMantissa> ReadMantissa(std::string_view text) {
  TMantissa mantissa;
  size_t at = 0;
  mantissa.negative = text.starts_with('-');
  if (mantissa.negative) ++at;
  mantissa.integerDigits = TakeDigits(text, at, mantissa.digits);
  if (mantissa.integerDigits == 0) return {};
  if (at < text.size() && text[at] == '.') {
    mantissa.fractionDigits = TakeDigits(text, ++at, mantissa.digits);
    if (mantissa.fractionDigits == 0) return {};
  }
  mantissa.end = at;
  return mantissa;
}

// "E-205", "e+3" without the letter ("-205", "+3"): the exponent's value;
// nothing when malformed or longer than kMostExponentDigits digits.
std::optional<int64_t> ReadExponent(std::string_view text) {
  size_t at = 0;
  const bool negative = text.starts_with('-');
  if (text.starts_with('-') || text.starts_with('+')) ++at;
  std::string digits;
  const size_t count = TakeDigits(text, at, digits);
  if (count == 0 || at != text.size() || count > kMostExponentDigits) return {};
  const int64_t value = std::stoll(digits);
  return negative ? -value : value;
}

// `digits` followed by `zeros` zeros; "" (zero) stays "".
std::string Shifted(const std::string& digits, int64_t zeros) {
  return digits.empty() ? digits : digits + std::string(static_cast<size_t>(zeros), '0');
}

// Compares two digit strings without leading zeros as whole numbers:
// CompareMagnitudes("99", "100") is less.
std::strong_ordering CompareMagnitudes(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return a.size() <=> b.size();
  return a.compare(b) <=> 0;
}

// a - b for whole numbers in decimal with a >= b; no leading zeros:
// SubtractMagnitudes("100", "1") is "99".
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

// a + b for whole numbers in decimal: AddMagnitudes("99", "1") is "100".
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

// a x b for whole numbers in decimal: MultiplyMagnitudes("12", "12") is "144".
std::string MultiplyMagnitudes(const std::string& a, const std::string& b) {
  std::vector<int> columns(a.size() + b.size(), 0);
  for (size_t i = 0; i < a.size(); ++i) {
    for (size_t j = 0; j < b.size(); ++j) columns[i + j + 1] += (a[i] - '0') * (b[j] - '0');
  }
  for (size_t k = columns.size() - 1; k > 0; --k) {
    columns[k - 1] += columns[k] / 10;
    columns[k] %= 10;
  }
  std::string result;
  for (int digit : columns) result += static_cast<char>('0' + digit);
  return result;
}

// digits x 10^exponent written plainly, `separator` before the fraction:
// "84" and -2 give "0.84"; "5" and 2 give "500".
std::string PlainText(const std::string& digits, int64_t exponent, std::string_view separator) {
  if (exponent >= 0) return Shifted(digits, exponent);
  const size_t fraction = static_cast<size_t>(-exponent);
  const std::string padded =
      digits.size() > fraction ? digits : std::string(fraction + 1 - digits.size(), '0') + digits;
  return padded.substr(0, padded.size() - fraction) + std::string(separator) +
         padded.substr(padded.size() - fraction);
}

// digits x 10^exponent as "d.ddd" and an exponent, trailing zeros dropped:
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

}  // namespace

ExactDecimal::ExactDecimal(bool negative, std::string digits, int64_t exponent)
    : negative_(negative), digits_(std::move(digits)), exponent_(exponent) {
  digits_.erase(0, std::min(digits_.find_first_not_of('0'), digits_.size()));
}

std::optional<ExactDecimal> ExactDecimal::Parse(std::string_view text) {
  const std::optional<TMantissa> mantissa = ReadMantissa(text);
  if (!mantissa || mantissa->end != text.size() || mantissa->integerDigits > kMostIntegerDigits ||
      mantissa->fractionDigits > kMostFractionDigits) {
    return std::nullopt;
  }
  return ExactDecimal(mantissa->negative, mantissa->digits,
                      -static_cast<int64_t>(mantissa->fractionDigits));
}

std::optional<ExactDecimal> ExactDecimal::ParsePrinted(std::string_view text) {
  const std::optional<TMantissa> mantissa = ReadMantissa(text);
  if (!mantissa) return std::nullopt;
  int64_t exponent = -static_cast<int64_t>(mantissa->fractionDigits);
  const std::string_view rest = text.substr(mantissa->end);
  if (rest.starts_with('E') || rest.starts_with('e')) {
    const std::optional<int64_t> written = ReadExponent(rest.substr(1));
    if (!written) return std::nullopt;
    exponent += *written;
  } else if (!rest.empty()) {
    return std::nullopt;
  }
  return ExactDecimal(mantissa->negative, mantissa->digits, exponent);
}

ExactDecimal ExactDecimal::operator-(const ExactDecimal& other) const {
  const int64_t exponent = std::min(exponent_, other.exponent_);
  const std::string left = Shifted(digits_, exponent_ - exponent);
  const std::string right = Shifted(other.digits_, other.exponent_ - exponent);
  if (negative_ != other.negative_) {  // a - (-b) = a + b, with a's sign
    return ExactDecimal(negative_, AddMagnitudes(left, right), exponent);
  }
  if (CompareMagnitudes(left, right) >= 0) {
    return ExactDecimal(negative_, SubtractMagnitudes(left, right), exponent);
  }
  return ExactDecimal(!negative_, SubtractMagnitudes(right, left), exponent);
}

ExactDecimal ExactDecimal::operator+(const ExactDecimal& other) const {
  return *this - ExactDecimal(!other.negative_, other.digits_, other.exponent_);
}

ExactDecimal ExactDecimal::operator*(const ExactDecimal& other) const {
  return ExactDecimal(negative_ != other.negative_, MultiplyMagnitudes(digits_, other.digits_),
                      exponent_ + other.exponent_);
}

std::strong_ordering ExactDecimal::operator<=>(const ExactDecimal& other) const {
  const ExactDecimal difference = *this - other;
  if (difference.digits_.empty()) return std::strong_ordering::equal;
  return difference.negative_ ? std::strong_ordering::less : std::strong_ordering::greater;
}

bool ExactDecimal::operator==(const ExactDecimal& other) const {
  return (*this <=> other) == std::strong_ordering::equal;
}

bool ExactDecimal::IsWhole() const {
  if (exponent_ >= 0 || digits_.empty()) return true;
  const size_t fraction = static_cast<size_t>(-exponent_);
  return fraction < digits_.size() &&
         digits_.find_first_not_of('0', digits_.size() - fraction) == std::string::npos;
}

std::string ExactDecimal::Text(std::string_view separator) const {
  if (digits_.empty()) return "0";
  std::string digits = digits_;
  int64_t exponent = exponent_;
  while (exponent < 0 && digits.back() == '0') {
    digits.pop_back();
    ++exponent;
  }
  return (negative_ ? "-" : "") + PlainText(digits, exponent, separator);
}

std::string ExactDecimal::SignedText() const {
  if (digits_.empty()) return "0";
  const int64_t digits = static_cast<int64_t>(digits_.size());
  const int64_t plainDigits = std::max(digits, -exponent_) + std::max<int64_t>(exponent_, 0);
  const std::string text = plainDigits <= kMostPlainDigits ? PlainText(digits_, exponent_, ".")
                                                           : ExponentText(digits_, exponent_);
  return (negative_ ? "-" : "+") + text;
}

std::optional<std::string> DecimalDifference(std::string_view minuend,
                                             std::string_view subtrahend) {
  const std::optional<ExactDecimal> a = ExactDecimal::ParsePrinted(minuend);
  const std::optional<ExactDecimal> b = ExactDecimal::ParsePrinted(subtrahend);
  if (!a || !b) return std::nullopt;
  return (*a - *b).SignedText();
}

}  // namespace dotacalc
