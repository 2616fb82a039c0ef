// What the program sets on Qt's application object before it builds the
// window: the style, the decimal separator of the user's locale (followed
// when it changes), the maker, the version and the icon.
#pragma once

class QApplication;

// Prepares `application` as the program runs it; call once, right after the
// QApplication is made and before any window. Afterwards
// QCoreApplication::organizationName() is "Tolvaris" and
// QCoreApplication::applicationVersion() is "1.2.0.0". No application display
// name is set: the platform shows the executable's name.
void PrepareApplication(QApplication& application);
