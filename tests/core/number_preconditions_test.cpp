// SPDX-License-Identifier: MIT
// Misuse of a number function stops the program at the check that names
// what was wrong, rather than going on into undefined behaviour. The checks
// are assertions, so these run only in a build that keeps them (the
// sanitizer build of test.sh does).
#include <gtest/gtest.h>

#include <functional>

#include "core/decimal_digits.h"
#include "core/decimal_integer.h"
#include "core/decimal_separator.h"
#include "core/extended.h"
#include "core/float_text.h"

namespace dotacalc {
namespace {

struct Misuse {
  const char* what;
  std::function<void()> call;
  const char* message;  // part of the failed assertion's text
};

const Extended kOneAndAHalf(1.5);
const Extended kTwoTo64 = Extended::FromBits({soft::kLeadingBit, soft::kExponentBias + 64});

TEST(NumberPreconditions, MisuseStopsAtItsCheck) {
#ifdef NDEBUG
  GTEST_SKIP() << "assertions are compiled out of this build";
#endif
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const Misuse misuses[] = {
      {"digits of an infinity", [] { ToDecimalDigits(Extended::Infinity(), 15, 2); },
       "the digits of a finite value"},
      {"digits of a NaN", [] { ToDecimalDigits(Extended::QuietNaN(), 18, 1); },
       "the digits of a finite value"},
      {"a precision above 18", [] { ToDecimalDigits(kOneAndAHalf, 19, 1); },
       "a precision of 1 to 18"},
      {"a precision of 0", [] { ToDecimalDigits(kOneAndAHalf, 0, 1); }, "a precision of 1 to 18"},
      {"negative decimals", [] { ToDecimalDigits(kOneAndAHalf, 18, -1); },
       "a count of decimals of 0 or more"},
      {"FixedFloatText with negative decimals", [] { FixedFloatText(kOneAndAHalf, -1, 2, "."); },
       "a count of decimals of 0 or more"},
      {"FixedFloatText with a negative width", [] { FixedFloatText(kOneAndAHalf, 1, -1, "."); },
       "a minimum width of 0 or more"},
      {"the binary exponent of zero", [] { BinaryExponent(Extended()); }, "a finite nonzero value"},
      {"the binary exponent of an infinity", [] { BinaryExponent(-Extended::Infinity()); },
       "a finite nonzero value"},
      {"a fraction as an integer", [] { IntegralToInt64(kOneAndAHalf); }, "an integral value"},
      {"2^64 as an integer", [] { IntegralToInt64(kTwoTo64); },
       "an integral value within the 64-bit range"},
      {"three digits in a width of two",
       [] {
         char out[2];
         WriteFixedWidthDecimal(100, 2, out);
       },
       "a value that fits the width"},
      {"the code point of no character", [] { CodePointOf(""); }, "one UTF-8 character"},
      {"the code point of two characters", [] { CodePointOf("ab"); }, "one UTF-8 character"},
  };
  for (const Misuse& misuse : misuses) {
    EXPECT_DEATH(misuse.call(), misuse.message) << misuse.what;
  }
}

}  // namespace
}  // namespace dotacalc
