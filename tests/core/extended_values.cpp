// SPDX-License-Identifier: MIT
// Extended values from exact arithmetic, for the tests of the core.
#include "extended_values.h"

#include <gmp.h>

#include <cstdio>
#include <stdexcept>

namespace dotacalc {
namespace {

// Exponents of MPFR's form 0.1b x 2^e for the extended format: the
// smallest subnormal is 2^-16445, the largest finite value below 2^16384.
constexpr mpfr_exp_t kSubnormalMinExponent = -16444;
constexpr mpfr_exp_t kMaxExponent = 16384;

// The fields of a nonzero finite MPFR value of at most 64 bits that lies in
// the extended range.
Extended FromRoundedMpfr(mpfr_t value) {
  if (mpfr_zero_p(value)) return mpfr_signbit(value) ? -Extended() : Extended();
  if (mpfr_inf_p(value)) return mpfr_signbit(value) ? -Extended::Infinity() : Extended::Infinity();
  mpz_t significand;
  mpz_init(significand);
  const mpfr_exp_t exponent = mpfr_get_z_2exp(significand, value);  // value = z x 2^exponent
  const bool negative = mpz_sgn(significand) < 0;
  mpz_abs(significand, significand);
  // Scale z to 64 bits: the value is z' x 2^(exponent - shift).
  const long shift = 64 - static_cast<long>(mpz_sizeinbase(significand, 2));
  mpz_mul_2exp(significand, significand, static_cast<mp_bitcnt_t>(shift));
  const uint64_t bits = mpz_get_ui(significand);
  mpz_clear(significand);
  long biased = exponent - shift + 63 + soft::kExponentBias;
  uint64_t field = bits;
  if (biased < 1) {  // subnormal: the significand is shifted to the fixed scale
    field = bits >> (1 - biased);
    biased = 0;
  }
  return Extended::FromBits({field, uint16_t(biased | (negative ? soft::kSignBit : 0))});
}

}  // namespace

Extended Nearest(const char* decimal) {
  const mpfr_exp_t savedMin = mpfr_get_emin(), savedMax = mpfr_get_emax();
  mpfr_set_emin(kSubnormalMinExponent);
  mpfr_set_emax(kMaxExponent);
  mpfr_t value;
  mpfr_init2(value, 64);
  char* end = nullptr;
  const int ternary = mpfr_strtofr(value, decimal, &end, 10, MPFR_RNDN);
  if (end == decimal || *end != '\0') throw std::invalid_argument(decimal);
  // Below 2^-16382 an extended value has fewer than 64 bits: round again on
  // that scale (the ternary value says which way the first rounding went).
  mpfr_subnormalize(value, ternary, MPFR_RNDN);
  const Extended result = FromRoundedMpfr(value);
  mpfr_clear(value);
  mpfr_set_emin(savedMin);
  mpfr_set_emax(savedMax);
  return result;
}

void ToMpfr(Extended x, mpfr_t exact) {
  const soft::Float80 bits = x.Bits();
  const int biased = bits.signExponent & soft::kInfinityExponent;
  const long exponent = (biased == 0 ? 1 : biased) - soft::kExponentBias - 63;
  mpfr_set_ui_2exp(exact, bits.significand, exponent, MPFR_RNDN);  // exact: 64 bits
  if (soft::SignBit(bits)) mpfr_neg(exact, exact, MPFR_RNDN);
}

void PrintTo(Extended x, std::ostream* out) {
  const soft::Float80 bits = x.Bits();
  char text[80];
  std::snprintf(text, sizeof text, "{0x%016llX, 0x%04X} (about %.17g)",
                static_cast<unsigned long long>(bits.significand), bits.signExponent, x.ToDouble());
  *out << text;
}

}  // namespace dotacalc
