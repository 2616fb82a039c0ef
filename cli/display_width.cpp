// SPDX-License-Identifier: MIT
// Display widths through mbrtowc and wcwidth. The locale is switched for
// this thread alone (uselocale), so nothing else in the process sees it.
#include "cli/display_width.h"

#include <locale.h>
#include <wchar.h>

#include <stdexcept>

namespace dotacalc::cli {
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

}  // namespace dotacalc::cli
