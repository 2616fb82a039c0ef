// SPDX-License-Identifier: MIT
// The core's decimal separator follows the user's locale: read at start-up
// and again whenever Qt reports that the locale changed.
#pragma once

#include <QObject>

class QEvent;

// Sets the core's DecimalSeparator from QLocale::system().decimalPoint()
// when that is one character, "." otherwise. Under a German locale
// DecimalSeparator() is then ",".
void UseSystemDecimalSeparator();

// Installed on the application, re-reads the separator on every
// QEvent::LocaleChange. It runs between events, so a calculation always sees
// one separator from start to end.
class LocaleChangeFollower final : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};
