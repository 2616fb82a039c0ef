// SPDX-License-Identifier: MIT
// What the program sets on Qt's application object before it builds the
// window: the style, the window's font for every widget (context menus and
// message boxes too), Qt's own texts in Chinese, the decimal separator of the user's locale
// (followed when it changes), the maker, the version, the icon and the name of the desktop entry.
#pragma once

class QApplication;

// Prepares `application` as the program runs it; call once, right after the
// QApplication is made and before any window. Afterwards
// QCoreApplication::organizationName() is "Tolvaris" and
// QCoreApplication::applicationVersion() is "1.2.0.0" (the window's version
// record, not the release's version) and
// QGuiApplication::desktopFileName() is "dotacalc". No application display
// name is set: the platform shows the executable's name.
void PrepareApplication(QApplication& application);
