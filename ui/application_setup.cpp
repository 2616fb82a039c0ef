// SPDX-License-Identifier: MIT
// Application-wide settings of the window program.
#include "application_setup.h"

#include <QApplication>
#include <QIcon>
#include <QString>

#include "chinese_translations.h"
#include "png_resource.h"
#include "system_decimal_separator.h"
#include "window_fonts.h"
#include "window_style.h"

// The window's version record: the file version the executable has always
// carried, whatever release it ships in. The release's own version is what
// --version prints (window_command_line.h).
static const char kVersionRecordFileVersion[] = "1.2.0.0";

// The icon lives in a resource of the window library; a static library's
// resources register only when asked to.
static void RegisterWindowResources() { Q_INIT_RESOURCE(dotacalc); }

void PrepareApplication(QApplication& application) {
  RegisterWindowResources();
  UseWindowStyle();
  // Menus and message boxes take the application's font, not the window's.
  QApplication::setFont(WindowFont());
  UseChineseQtTexts(application);
  UseSystemDecimalSeparator();
  application.installEventFilter(new LocaleChangeFollower(&application));
  QApplication::setOrganizationName(QStringLiteral("Tolvaris"));
  QApplication::setApplicationVersion(QString::fromLatin1(kVersionRecordFileVersion));
  // Every window shows it, the form included: it sets no icon of its own.
  QApplication::setWindowIcon(QIcon(PngResource(QStringLiteral(":/icons/dotacalc.png"))));
  // Lets Wayland desktops match the window to the installed dotacalc.desktop.
  QGuiApplication::setDesktopFileName(QStringLiteral("dotacalc"));
}
