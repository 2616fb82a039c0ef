// SPDX-License-Identifier: MIT
// Display widths through mbrtowc and wcwidth. The locale is switched for
// this thread alone (uselocale), so nothing else in the process sees it.
// Windows has neither: there the wide characters are known by their blocks.
#include "rows/display_width.h"

#if defined(_WIN32)

#include <cstdint>

namespace dotacalc::rows {
namespace {

// The blocks of East Asian wide and fullwidth characters, as wcwidth of
// C.UTF-8 counts them two columns wide: every character the table writes.
bool IsWide(uint32_t c) {
  return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0x303E) ||
         (c >= 0x3041 && c <= 0x33FF) || (c >= 0x3400 && c <= 0x4DBF) ||
         (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xA000 && c <= 0xA4CF) ||
         (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
         (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

// The length of the well-formed UTF-8 character at the start of `text`
// and its code point, or 0 when the first byte begins none.
size_t DecodeCharacter(std::string_view text, uint32_t& code) {
  const auto lead = static_cast<unsigned char>(text[0]);
  const size_t length = lead < 0x80 ? 1 : lead >= 0xC2 && lead < 0xE0 ? 2 : lead >= 0xE0 && lead < 0xF0 ? 3
                        : lead >= 0xF0 && lead < 0xF5 ? 4 : 0;
  if (length == 0 || length > text.size()) return 0;
  code = length == 1 ? lead : lead & (0x7F >> length);
  for (size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[i]);
    if ((next & 0xC0) != 0x80) return 0;
    code = (code << 6) | (next & 0x3F);
  }
  return code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF) ? 0 : length;
}

}  // namespace

size_t DisplayWidth(std::string_view utf8) {
  size_t width = 0;
  while (!utf8.empty()) {
    uint32_t code = 0;
    size_t length = DecodeCharacter(utf8, code);
    if (length == 0) {
      width += 1;
      length = 1;
    } else if (code >= 0x20 && !(code >= 0x7F && code < 0xA0)) {
      width += IsWide(code) ? 2 : 1;
    }
    utf8.remove_prefix(length);
  }
  return width;
}

}  // namespace dotacalc::rows

#else

#include <locale.h>
#include <wchar.h>

#include <stdexcept>

namespace dotacalc::rows {
namespace {

locale_t Utf8Locale() {
  static const locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0));
  if (utf8 == static_cast<locale_t>(0)) {
    throw std::runtime_error("the C.UTF-8 locale, needed to align the table, is missing");
  }
  return utf8;
}

// Makes `locale` this thread's locale while it lives.
class TThreadLocale {
 public:
  explicit TThreadLocale(locale_t locale) : previous_(uselocale(locale)) {}
  ~TThreadLocale() { uselocale(previous_); }
  TThreadLocale(const TThreadLocale&) = delete;
  TThreadLocale& operator=(const TThreadLocale&) = delete;

 private:
  locale_t previous_;
};

}  // namespace

size_t DisplayWidth(std::string_view utf8) {
  TThreadLocale inUtf8(Utf8Locale());
  size_t width = 0;
  mbstate_t state{};
  while (!utf8.empty()) {
    wchar_t character = 0;
    size_t length = mbrtowc(&character, utf8.data(), utf8.size(), &state);
    if (length == static_cast<size_t>(-1) || length == static_cast<size_t>(-2)) {
      state = mbstate_t{};
      width += 1;
      utf8.remove_prefix(1);
      continue;
    }
    if (length == 0) length = 1;  // the NUL character, one byte wide
    const int columns = wcwidth(character);
    if (columns > 0) width += static_cast<size_t>(columns);
    utf8.remove_prefix(length);
  }
  return width;
}

}  // namespace dotacalc::rows

#endif
