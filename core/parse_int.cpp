// SPDX-License-Identifier: MIT
// ParseInt: decimal or hexadecimal 32-bit integers, as typed in a box.
#include "parse_int.h"

#include <string>

#include "failures.h"

namespace dotacalc {
namespace {

[[noreturn]] void FailNotInteger(std::string_view text) {
  throw ConversionError(text, "is not an integer");
}

[[noreturn]] void FailOutOfRange(std::string_view text) {
  throw ConversionError(text, "is outside the 32-bit integer range");
}

int HexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Length of the hexadecimal prefix at the start of `rest`, 0 if none.
size_t HexPrefixLength(std::string_view rest) {
  if (rest.empty()) return 0;
  if (rest[0] == '$' || rest[0] == 'x' || rest[0] == 'X') return 1;
  if (rest.size() >= 2 && rest[0] == '0' && (rest[1] == 'x' || rest[1] == 'X')) return 2;
  return 0;
}

// Up to 8 significant hex digits, as the 32 bits of a two's-complement
// integer; a "-" negates modulo 2^32.
int32_t ReadHexadecimal(std::string_view text, std::string_view digits, bool negative) {
  if (digits.empty()) FailNotInteger(text);
  uint64_t value = 0;
  bool tooLarge = false;
  for (char c : digits) {
    const int digit = HexDigitValue(c);
    if (digit < 0) FailNotInteger(text);
    if (!tooLarge) {
      value = value * 16 + static_cast<uint64_t>(digit);
      tooLarge = value > 0xFFFFFFFFu;
    }
  }
  if (tooLarge) FailOutOfRange(text);
  uint32_t bits = static_cast<uint32_t>(value);
  if (negative) bits = 0u - bits;
  return static_cast<int32_t>(bits);
}

// Decimal digits whose signed value must lie in -2^31..2^31-1.
int32_t ReadDecimal(std::string_view text, std::string_view digits, bool negative) {
  if (digits.empty()) FailNotInteger(text);
  const uint64_t limit = negative ? 2147483648u : 2147483647u;
  uint64_t magnitude = 0;
  bool tooLarge = false;
  for (char c : digits) {
    if (c < '0' || c > '9') FailNotInteger(text);
    if (!tooLarge) {
      magnitude = magnitude * 10 + static_cast<uint64_t>(c - '0');
      tooLarge = magnitude > limit;
    }
  }
  if (tooLarge) FailOutOfRange(text);
  const int64_t value =
      negative ? -static_cast<int64_t>(magnitude) : static_cast<int64_t>(magnitude);
  return static_cast<int32_t>(value);
}

// The common box, one to nine decimal digits and nothing else, read
// without the checks of sign, prefix and range that it cannot fail: nine
// digits stay below 10^9 < 2^31. False for any other text.
// ReadShortDecimal("150", value) sets 150.
bool ReadShortDecimal(std::string_view text, int32_t& value) {
  if (text.empty() || text.size() > 9) return false;
  int32_t result = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    result = result * 10 + (c - '0');
  }
  value = result;
  return true;
}

}  // namespace

int32_t ParseInt(std::string_view text) {
  if (int32_t value; ReadShortDecimal(text, value)) return value;
  size_t pos = 0;
  while (pos < text.size() && text[pos] == ' ') ++pos;
  bool negative = false;
  if (pos < text.size() && (text[pos] == '-' || text[pos] == '+')) {
    negative = text[pos] == '-';
    ++pos;
  }
  const std::string_view rest = text.substr(pos);
  const size_t prefix = HexPrefixLength(rest);
  if (prefix > 0) return ReadHexadecimal(text, rest.substr(prefix), negative);
  return ReadDecimal(text, rest, negative);
}

}  // namespace dotacalc
