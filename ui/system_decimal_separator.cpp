// SPDX-License-Identifier: MIT
// The window's decimal separator from the locale.
#include "system_decimal_separator.h"

#include <QEvent>
#include <QLocale>

#include "core/decimal_separator.h"

namespace {

std::string& WindowSeparator() {
  static std::string separator(dotacalc::kFullStop);
  return separator;
}

}  // namespace

const std::string& DecimalSeparator() { return WindowSeparator(); }

void UseDecimalSeparator(std::string_view fromSettings) {
  WindowSeparator() = dotacalc::ChooseDecimalSeparator(fromSettings);
}

void UseSystemDecimalSeparator() {
  UseDecimalSeparator(QLocale::system().decimalPoint().toStdString());
}

// Qt hands the change to the application and then to every widget; reading
// the locale again is cheap and gives the same answer each time.
bool LocaleChangeFollower::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::LocaleChange) {
    UseSystemDecimalSeparator();
  }
  return QObject::eventFilter(watched, event);
}
