// SPDX-License-Identifier: MIT
// MpfrDecimalParts and ParseExactDecimal, for the tests of the exact decimals.
#include "exact_decimal_check.h"

#include <mpfr.h>

#include "core/exact_decimal.h"
#include "extended_values.h"

namespace dotacalc {

// Widens x to a 64-bit MPFR number and asks mpfr_get_str for kExactDecimalDigits digits rounded to
// nearest; with a null buffer MPFR allocates the string, so it is copied into parts before
// mpfr_free_str releases it.
DecimalParts MpfrDecimalParts(Extended x) {
  mpfr_t exact;
  mpfr_init2(exact, 64);
  ToMpfr(x, exact);
  mpfr_exp_t exponent = 0;
  char* digits = mpfr_get_str(nullptr, &exponent, 10, kExactDecimalDigits, exact, MPFR_RNDN);
  DecimalParts parts;
  parts.digits = digits;
  mpfr_free_str(digits);
  mpfr_clear(exact);
  // The header requires finite, nonzero x, so digits[0] exists; a leading minus is moved into the
  // flag so digits holds digits only.
  if (parts.digits[0] == '-') {
    parts.negative = true;
    parts.digits.erase(0, 1);
  }
  parts.exponent = static_cast<long>(exponent) - 1;  // MPFR's digits are 0.ddd x 10^exponent
  return parts;
}

DecimalParts ParseExactDecimal(std::string_view text) {
  DecimalParts parts;
  if (!text.empty() && text[0] == '-') {
    parts.negative = true;
    text.remove_prefix(1);
  }
  if (const size_t e = text.find('E'); e != std::string_view::npos) {
    parts.exponentForm = true;
    parts.exponent = std::stol(std::string(text.substr(e + 1)));
    // In exponent form the point is the second character, so the digits are the first character
    // plus everything between the point and "E": "6.103...E-5" gives "6103..." and -5.
    parts.digits = std::string(text.substr(0, 1)) + std::string(text.substr(2, e - 2));
    return parts;
  }
  const size_t point = text.find('.');
  if (point == std::string_view::npos) {
    parts.digits = std::string(text);
    parts.exponent = static_cast<long>(text.size()) - 1;
  } else if (text.substr(0, 2) == "0.") {
    // Below one the leading zeros after the point are skipped, and the first nonzero digit at
    // index first sits first - 1 places after it: "0.000244..." has first 5, so E is -4.
    const size_t first = text.find_first_not_of('0', 2);
    parts.digits = std::string(text.substr(first));
    parts.exponent = -static_cast<long>(first - 1);
  } else {
    parts.digits = std::string(text.substr(0, point)) + std::string(text.substr(point + 1));
    parts.exponent = static_cast<long>(point) - 1;
  }
  return parts;
}

}  // namespace dotacalc
