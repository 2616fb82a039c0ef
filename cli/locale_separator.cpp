// Reads the C library's locale once for its decimal point, then goes back
// to the "C" locale so that nothing else in the process varies with it.
#include "cli/locale_separator.h"

#include <clocale>

#include "core/decimal_separator.h"

namespace dotacalc::cli {

std::string DecimalSeparatorFromLocale() {
  std::string decimalPoint = ".";
  if (std::setlocale(LC_ALL, "") != nullptr) {
    const std::lconv* conventions = std::localeconv();
    if (conventions != nullptr && conventions->decimal_point != nullptr) {
      decimalPoint = conventions->decimal_point;
    }
  }
  std::setlocale(LC_ALL, "C");
  return ChooseDecimalSeparator(decimalPoint);
}

}  // namespace dotacalc::cli
