// SPDX-License-Identifier: MIT
// GeneralFloatText and FixedFloatText: reals as the report shows them.
#include "float_text.h"

#include <algorithm>
#include <cassert>

#include "decimal_digits.h"
#include "int_text.h"
#include "line_buffer.h"

namespace dotacalc {
namespace {

constexpr int kGeneralPrecision = 15;
constexpr int kFixedPrecision = 18;
// So many places that the general form is limited by precision alone.
constexpr int kUnlimitedDecimals = 1 << 20;
constexpr size_t kNoSeparator = std::string::npos;

// Appends "INF", "-INF" or "NAN" for a value that is not finite; false,
// appending nothing, for a finite one.
template <typename Out>
bool AppendNonFinite(Out& out, Extended x) {
  // From the exponent field of x, which came in memory, rather than by an
  // x87 comparison: all ones there is an infinity or a NaN, and nothing else
  // that arithmetic gives.
  if ((x.Bits().signExponent & soft::kInfinityExponent) != soft::kInfinityExponent) return false;
  if (IsNaN(x)) {
    out += "NAN";
  } else {
    out += SignBit(x) ? "-INF" : "INF";
  }
  return true;
}

// Appends `separator` and returns where it stands.
template <typename Out>
size_t AppendSeparator(Out& out, std::string_view separator) {
  const size_t at = out.size();
  out += separator;
  return at;
}

// The first `count` digits, padded on the right with zeros.
template <typename Out>
void AppendLeadingDigits(Out& out, std::string_view digits, int count) {
  const size_t shown = std::min(digits.size(), static_cast<size_t>(count));
  out.append(digits.data(), shown);
  out.append(static_cast<size_t>(count) - shown, '0');
}

// d.dddE[-]x for digits 0.d... x 10^exponent: 1.5E20, 9.999E-5.
template <typename Out>
size_t AppendExponentForm(Out& out, const DecimalDigits& d, std::string_view separator) {
  const std::string_view digits = d.Digits();
  if (d.negative) out += '-';
  out += digits[0];
  size_t separatorAt = kNoSeparator;
  if (digits.size() > 1) {
    separatorAt = AppendSeparator(out, separator);
    out.append(digits.substr(1));
  }
  out += 'E';
  AppendIntText(out, d.exponent - 1);
  return separatorAt;
}

// Spaces in front of the text that starts at `start`, up to `minWidth`
// characters; moves `separatorAt` with the text.
template <typename Out>
void PadLeft(Out& out, size_t start, int minWidth, size_t& separatorAt) {
  const size_t length = out.size() - start;
  if (length >= static_cast<size_t>(minWidth)) return;
  const size_t padding = static_cast<size_t>(minWidth) - length;
  out.insert(start, padding, ' ');
  if (separatorAt != kNoSeparator) separatorAt += padding;
}

// The general form appended to `out`, a std::string or a LineBuffer.
template <typename Out>
size_t GeneralForm(Out& out, Extended x, std::string_view separator) {
  if (AppendNonFinite(out, x)) return kNoSeparator;
  const DecimalDigits d = ToDecimalDigits(x, kGeneralPrecision, kUnlimitedDecimals);
  if (d.count == 0) {
    out += '0';
    return kNoSeparator;
  }
  if (d.exponent > kGeneralPrecision || d.exponent < -3) {
    return AppendExponentForm(out, d, separator);
  }
  const std::string_view digits = d.Digits();
  if (d.negative) out += '-';
  if (d.exponent < 1) {
    out += '0';
    const size_t separatorAt = AppendSeparator(out, separator);
    out.append(static_cast<size_t>(-d.exponent), '0');
    out.append(digits);
    return separatorAt;
  }
  AppendLeadingDigits(out, digits, d.exponent);
  if (d.count <= d.exponent) return kNoSeparator;
  const size_t separatorAt = AppendSeparator(out, separator);
  out.append(digits.substr(static_cast<size_t>(d.exponent)));
  return separatorAt;
}

// The fixed form appended to `out`, a std::string or a LineBuffer.
template <typename Out>
size_t FixedForm(Out& out, Extended x, int decimals, int minWidth, std::string_view separator) {
  assert(decimals >= 0 && "a count of decimals of 0 or more");
  assert(minWidth >= 0 && "a minimum width of 0 or more");
  const size_t start = out.size();
  size_t separatorAt = kNoSeparator;
  if (AppendNonFinite(out, x)) {
    PadLeft(out, start, minWidth, separatorAt);
    return separatorAt;
  }
  const DecimalDigits d = ToDecimalDigits(x, kFixedPrecision, decimals);
  if (d.exponent > kFixedPrecision) {
    separatorAt = AppendExponentForm(out, d, separator);
    PadLeft(out, start, minWidth, separatorAt);
    return separatorAt;
  }
  const std::string_view digits = d.Digits();
  if (d.negative) out += '-';
  const int integerDigits = std::max(d.exponent, 0);
  if (integerDigits > 0) {
    AppendLeadingDigits(out, digits, integerDigits);
  } else {
    out += '0';
  }
  separatorAt = AppendSeparator(out, separator);
  const size_t zeros = static_cast<size_t>(std::clamp(-d.exponent, 0, decimals));
  out.append(zeros, '0');
  const std::string_view rest =
      d.count > integerDigits ? digits.substr(static_cast<size_t>(integerDigits)) : "";
  const size_t shown = std::min(rest.size(), static_cast<size_t>(decimals) - zeros);
  out.append(rest.data(), shown);
  out.append(static_cast<size_t>(decimals) - zeros - shown, '0');
  PadLeft(out, start, minWidth, separatorAt);
  return separatorAt;
}

}  // namespace

size_t AppendGeneralFloatText(std::string& out, Extended x, std::string_view separator) {
  return GeneralForm(out, x, separator);
}

size_t AppendGeneralFloatText(LineBuffer& out, Extended x, std::string_view separator) {
  return GeneralForm(out, x, separator);
}

size_t AppendFixedFloatText(std::string& out, Extended x, int decimals, int minWidth,
                            std::string_view separator) {
  return FixedForm(out, x, decimals, minWidth, separator);
}

size_t AppendFixedFloatText(LineBuffer& out, Extended x, int decimals, int minWidth,
                            std::string_view separator) {
  return FixedForm(out, x, decimals, minWidth, separator);
}

std::string GeneralFloatText(Extended x, std::string_view separator) {
  std::string text;
  AppendGeneralFloatText(text, x, separator);
  return text;
}

std::string FixedFloatText(Extended x, int decimals, int minWidth, std::string_view separator) {
  std::string text;
  AppendFixedFloatText(text, x, decimals, minWidth, separator);
  return text;
}

}  // namespace dotacalc
