// Fuzz target: ParseFloat with "." or "," as separator (the first byte
// chooses, the rest is the text). It must give a value or raise
// ConversionError and nothing else, leave the floating-point settings as it
// found them, and every text written of its value must be a clean line.
// For a finite, nonzero, normal value, GeneralFloatText's 15 digits must
// read back within 1 part in 10^14 of the value.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "core/decimal_separator.h"
#include "core/failures.h"
#include "core/float_text.h"
#include "core/fp_environment.h"
#include "core/parse_float.h"
#include "fuzz_checks.h"

namespace {

using dotacalc::Extended;

// The largest 15-digit value within the extended range: above it the
// general text rounds up to a number ParseFloat rightly rejects.
constexpr Extended kLargestPrintable = 1.18973149535723e4932L;
constexpr Extended kReadBackTolerance = 1e-14L;

void CheckTexts(Extended value) {
  using namespace dotacalc;
  fuzz::RequireCleanLine(GeneralFloatText(value), "GeneralFloatText");
  for (int decimals : {1, 2}) {
    const std::string fixed = FixedFloatText(value, decimals, 2);
    fuzz::RequireCleanLine(fixed, "FixedFloatText");
    fuzz::Require(fixed.size() >= 3, "a fixed text has at least three characters");
  }
}

void CheckReadBack(Extended value) {
  using namespace dotacalc;
  const Extended magnitude = std::fabs(value);
  if (!(magnitude >= std::numeric_limits<Extended>::min() && magnitude <= kLargestPrintable)) {
    return;
  }
  const std::string printed = GeneralFloatText(value);
  Extended reread = 0;
  try {
    reread = ParseFloat(printed);
  } catch (...) {
    fuzz::Fail("ParseFloat rejects a text GeneralFloatText wrote", printed);
  }
  if (!(std::fabs(reread - value) <= magnitude * kReadBackTolerance)) {
    fuzz::Fail("GeneralFloatText read back is further than 1e-14 from the value", printed);
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  dotacalc::InitFloatingPointEnvironment();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace dotacalc;
  if (size == 0) return 0;
  SetDecimalSeparator(data[0] % 2 == 0 ? "." : ",");
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  Extended value = 0;
  try {
    value = ParseFloat(text);
  } catch (const ConversionError&) {
    fuzz::Require(FloatingPointEnvironmentIsSet(), "a failed ParseFloat changed the settings");
    return 0;
  } catch (...) {
    fuzz::Fail("ParseFloat raised something other than ConversionError", text);
  }
  fuzz::Require(FloatingPointEnvironmentIsSet(), "ParseFloat changed the floating-point settings");
  fuzz::Require(!std::isnan(value) && !std::isinf(value), "ParseFloat gave a value that is not finite");
  CheckTexts(value);
  CheckReadBack(value);
  return 0;
}
