// SPDX-License-Identifier: MIT
// IntText: plain decimal digits of an integer.
#include "int_text.h"

namespace dotacalc {

std::string IntText(int64_t value) {
  // The magnitude in unsigned arithmetic, so INT64_MIN needs no special case.
  uint64_t magnitude = value < 0 ? 0u - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  char buffer[20];
  char* end = buffer + sizeof buffer;
  char* first = end;
  do {
    *--first = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  std::string text = value < 0 ? "-" : "";
  text.append(first, end);
  return text;
}

}  // namespace dotacalc
