// SPDX-License-Identifier: MIT
// IntText: plain decimal digits of an integer.
#include "int_text.h"

#include "decimal_integer.h"
#include "line_buffer.h"

namespace dotacalc {
namespace {

// IntText(value) appended to `out`, a std::string or a LineBuffer.
template <typename Out>
void AppendDecimal(Out& out, int64_t value) {
  // The magnitude in unsigned arithmetic, so INT64_MIN needs no special case.
  const uint64_t magnitude =
      value < 0 ? 0u - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  const int digitCount = DecimalDigitCount(magnitude);
  char buffer[21];
  char* first = buffer;
  if (value < 0) *first++ = '-';
  WriteFixedWidthDecimal(magnitude, digitCount, first);
  out.append(buffer, static_cast<size_t>(first + digitCount - buffer));
}

}  // namespace

void AppendIntText(std::string& out, int64_t value) { AppendDecimal(out, value); }
void AppendIntText(LineBuffer& out, int64_t value) { AppendDecimal(out, value); }

std::string IntText(int64_t value) {
  std::string text;
  AppendIntText(text, value);
  return text;
}

}  // namespace dotacalc
