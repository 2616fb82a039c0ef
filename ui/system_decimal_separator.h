// SPDX-License-Identifier: MIT
// The window's decimal separator, its own state: read from the user's locale
// at start-up and again whenever Qt reports that the locale changed, and
// handed to every calculation. The core keeps no separator of its own.
#pragma once

#include <QObject>

#include <string>
#include <string_view>

class QEvent;

// The separator the next calculation uses: "." until UseSystemDecimalSeparator
// has run; under a German locale "," after it.
const std::string& DecimalSeparator();

// Sets DecimalSeparator() to what settings name: that text when it is one
// character a report can show, "." otherwise (ChooseDecimalSeparator).
// After UseDecimalSeparator(","), DecimalSeparator() is ",".
void UseDecimalSeparator(std::string_view fromSettings);

// UseDecimalSeparator with QLocale::system().decimalPoint().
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
