// SPDX-License-Identifier: MIT
// GeneralFloatText and FixedFloatText: reals as the report shows them.
#include "float_text.h"

#include <algorithm>

#include "decimal_digits.h"
#include "decimal_separator.h"
#include "int_text.h"

namespace dotacalc {
namespace {

constexpr int kGeneralPrecision = 15;
constexpr int kFixedPrecision = 18;
// So many places that the general form is limited by precision alone.
constexpr int kUnlimitedDecimals = 1 << 20;

// "INF", "-INF" or "NAN" for a value that is not finite, else empty.
std::string NonFiniteText(Extended x) {
  if (IsNaN(x)) return "NAN";
  if (IsInf(x)) return SignBit(x) ? "-INF" : "INF";
  return {};
}

// d.dddE[-]x for digits 0.d... x 10^exponent: 1.5E20, 9.999E-5.
std::string ExponentForm(const DecimalDigits& d, std::string_view separator) {
  std::string text = d.negative ? "-" : "";
  text += d.digits[0];
  if (d.digits.size() > 1) {
    text += separator;
    text.append(d.digits, 1);
  }
  text += 'E';
  text += IntText(d.exponent - 1);
  return text;
}

// The first `count` digits, padded on the right with zeros.
std::string LeadingDigits(const std::string& digits, int count) {
  std::string part = digits.substr(0, static_cast<size_t>(count));
  part.resize(static_cast<size_t>(count), '0');
  return part;
}

std::string PadLeft(std::string text, int minWidth) {
  if (static_cast<int>(text.size()) < minWidth) {
    text.insert(0, static_cast<size_t>(minWidth) - text.size(), ' ');
  }
  return text;
}

}  // namespace

std::string GeneralFloatText(Extended x, std::string_view separator) {
  if (std::string special = NonFiniteText(x); !special.empty()) return special;
  const DecimalDigits d = ToDecimalDigits(x, kGeneralPrecision, kUnlimitedDecimals);
  if (d.digits.empty()) return "0";
  const int digitCount = static_cast<int>(d.digits.size());
  if (d.exponent > kGeneralPrecision || d.exponent < -3) return ExponentForm(d, separator);

  std::string text = d.negative ? "-" : "";
  if (d.exponent >= 1) {
    text += LeadingDigits(d.digits, d.exponent);
    if (digitCount > d.exponent) {
      text += separator;
      text.append(d.digits, static_cast<size_t>(d.exponent));
    }
  } else {
    text += '0';
    text += separator;
    text.append(static_cast<size_t>(-d.exponent), '0');
    text += d.digits;
  }
  return text;
}

std::string FixedFloatText(Extended x, int decimals, int minWidth, std::string_view separator) {
  if (std::string special = NonFiniteText(x); !special.empty()) return PadLeft(special, minWidth);
  const DecimalDigits d = ToDecimalDigits(x, kFixedPrecision, decimals);
  if (d.exponent > kFixedPrecision) return PadLeft(ExponentForm(d, separator), minWidth);

  std::string text = d.negative ? "-" : "";
  const int digitCount = static_cast<int>(d.digits.size());
  const int integerDigits = std::max(d.exponent, 0);
  text += integerDigits > 0 ? LeadingDigits(d.digits, integerDigits) : "0";
  text += separator;
  std::string fraction(static_cast<size_t>(std::clamp(-d.exponent, 0, decimals)), '0');
  if (integerDigits < digitCount) fraction.append(d.digits, static_cast<size_t>(integerDigits));
  fraction.resize(static_cast<size_t>(decimals), '0');
  text += fraction;
  return PadLeft(std::move(text), minWidth);
}

std::string GeneralFloatText(Extended x) { return GeneralFloatText(x, DecimalSeparator()); }

std::string FixedFloatText(Extended x, int decimals, int minWidth) {
  return FixedFloatText(x, decimals, minWidth, DecimalSeparator());
}

}  // namespace dotacalc
