// SPDX-License-Identifier: MIT
// Decimal separator from the locale.
#include "system_decimal_separator.h"

#include <QEvent>
#include <QLocale>

#include "core/decimal_separator.h"

void UseSystemDecimalSeparator() {
  const QString point = QLocale::system().decimalPoint();
  dotacalc::SetDecimalSeparator(dotacalc::ChooseDecimalSeparator(point.toStdString()));
}

// Qt hands the change to the application and then to every widget; reading
// the locale again is cheap and gives the same answer each time.
bool LocaleChangeFollower::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::LocaleChange) {
    UseSystemDecimalSeparator();
  }
  return QObject::eventFilter(watched, event);
}
