// SPDX-License-Identifier: MIT
// Qt's own texts in Chinese: the standard context menus of the edit boxes,
// the pane and the scroll bar ("撤消", "复制", "全选", "滚动至此", ...) and
// the buttons of message boxes ("确定"), from Qt's translations as Debian's
// qt6-translations-l10n installs them. The window is Chinese whatever the
// user's locale, so these are too.
#pragma once

class QCoreApplication;

// Installs Qt's Simplified Chinese translation of its own texts into
// `application`. Returns false, leaving Qt's English, when the translation
// file is not installed. Example: afterwards,
// QCoreApplication::translate("QLineEdit", "&Copy") is "复制(&C)".
bool UseChineseQtTexts(QCoreApplication& application);
