// SPDX-License-Identifier: MIT
// Failures that escape a command, shown instead of ending the program.
#include "failure_box.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QString>

#include <exception>

namespace {

void ShowFailure(QWidget* parent, const QString& message) {
  QMessageBox::critical(parent, QGuiApplication::applicationDisplayName(), message);
}

}  // namespace

void RunShowingFailures(QWidget* parent, const std::function<void()>& action) {
  try {
    action();
  } catch (const std::exception& failure) {
    ShowFailure(parent, QString::fromUtf8(failure.what()));
  } catch (...) {
    ShowFailure(parent, QStringLiteral("An unexpected failure interrupted the command."));
  }
}
