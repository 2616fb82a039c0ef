// SPDX-License-Identifier: MIT
// Fuzz target: ParseInt on any bytes. It must give a value or raise
// ConversionError and nothing else, and a value it gives must read back
// unchanged from its own decimal text.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/failures.h"
#include "core/int_text.h"
#include "core/parse_int.h"
#include "fuzz_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace dotacalc;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  int32_t value = 0;
  try {
    value = ParseInt(text);
  } catch (const ConversionError&) {
    return 0;
  } catch (...) {
    fuzz::Fail("ParseInt raised something other than ConversionError", text);
  }
  const std::string decimal = IntText(value);
  try {
    fuzz::Require(ParseInt(decimal) == value, "ParseInt(IntText(v)) is not v");
  } catch (...) {
    fuzz::Fail("ParseInt rejects the decimal text of a value it gave", decimal);
  }
  return 0;
}
