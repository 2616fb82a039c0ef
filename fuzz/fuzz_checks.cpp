// SPDX-License-Identifier: MIT
// Property checks shared by the fuzz targets.
#include "fuzz_checks.h"

#include <cstdio>
#include <cstdlib>
#include <iterator>

namespace dotacalc::fuzz {
namespace {

// A continuation byte has the bit pattern 10xxxxxx.
bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The length of the well-formed sequence at `text[i]`, 0 if there is none.
size_t SequenceLength(std::string_view text, size_t i) {
  const auto lead = static_cast<unsigned char>(text[i]);
  size_t length = 0;
  // The second byte's range is narrowed below for the lead bytes E0, ED, F0 and F4; any other lead
  // allows 0x80 to 0xBF.
  unsigned char low = 0x80, high = 0xBF;  // range of the second byte
  if (lead < 0x80) return 1;
  // Leads 0x80 to 0xC1 and 0xF5 up fall to the else branch, so stray continuation bytes and leads
  // that only start overlong or out-of-range forms give 0.
  if (lead >= 0xC2 && lead <= 0xDF)
    length = 2;
  else if (lead >= 0xE0 && lead <= 0xEF)
    length = 3;
  else if (lead >= 0xF0 && lead <= 0xF4)
    length = 4;
  else
    return 0;
  if (lead == 0xE0) low = 0xA0;   // overlong
  if (lead == 0xED) high = 0x9F;  // surrogates
  if (lead == 0xF0) low = 0x90;   // overlong
  if (lead == 0xF4) high = 0x8F;  // above U+10FFFF
  // Checked before any later byte is read, so a cut sequence such as "\xE2\x82" at the end gives 0
  // without indexing past the text.
  if (i + length > text.size()) return 0;
  const auto second = static_cast<unsigned char>(text[i + 1]);
  // For example, "\xE0\x80\x80" fails here because 0x80 is below the narrowed low of 0xA0.
  if (second < low || second > high) return 0;
  for (size_t k = 2; k < length; ++k) {
    if (!IsContinuation(static_cast<unsigned char>(text[i + k]))) return 0;
  }
  return length;
}

}  // namespace

std::string Escaped(std::string_view text) {
  std::string out;
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    // The backslash is escaped as well, as \x5C, so a literal "\x41" in the text cannot pass for
    // an escaped byte.
    if (byte >= 0x20 && byte < 0x7F && byte != '\\') {
      out += c;
    } else {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02X", byte);
      out += hex;
    }
  }
  return out;
}

void Fail(std::string_view what, std::string_view text) {
  // Long texts are cut in the message; the input itself is kept whole.
  constexpr size_t kShown = 160;
  // The cut comes before escaping, and an escaped byte takes four characters, so the message shows
  // at most 640 characters.
  const std::string shown = Escaped(text.substr(0, kShown));
  std::fprintf(stderr, "\nPROPERTY VIOLATED: %.*s\n  text (%zu bytes): '%s'%s\n",
               static_cast<int>(what.size()), what.data(), text.size(), shown.c_str(),
               text.size() > kShown ? "..." : "");
  std::abort();
}

void Require(bool holds, std::string_view what) {
  if (!holds) Fail(what, {});
}

bool IsValidUtf8(std::string_view text) {
  for (size_t i = 0; i < text.size();) {
    const size_t length = SequenceLength(text, i);
    if (length == 0) return false;
    i += length;
  }
  return true;
}

std::string_view SeparatorOfByte(unsigned char byte, bool withAmbiguous) {
  static constexpr std::string_view kOthers[] = {"+", "-", "%", "·", "٫", "～", "'", "E", "5"};
  if (byte < 0x80) return byte % 2 == 0 ? "." : ",";
  // Without ambiguous separators the last two, "E" and "5", are dropped: for 0x89, 9 % 7 gives
  // "%", while with them 9 % 9 gives "+".
  const size_t count = std::size(kOthers) - (withAmbiguous ? 0 : 2);
  return kOthers[(byte - 0x80) % count];
}

void RequireCleanLine(std::string_view line, std::string_view what) {
  if (!IsValidUtf8(line)) Fail(std::string(what) + ": not valid UTF-8", line);
  // Bytes of multi-byte sequences are 0x80 or above, so only ASCII controls and DEL are caught
  // here.
  for (char c : line) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) Fail(std::string(what) + ": control character inside", line);
  }
}

}  // namespace dotacalc::fuzz
