// SPDX-License-Identifier: MIT
// Loading Qt's Chinese translation.
#include "chinese_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QString>
#include <QTranslator>

bool UseChineseQtTexts(QCoreApplication& application) {
  // The application owns it, so an installed translator lives until the application ends.
  auto* translator = new QTranslator(&application);
  if (!translator->load(QStringLiteral("qtbase_zh_CN"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    // When the file cannot be loaded, nothing is installed and Qt keeps its English texts.
    delete translator;
    return false;
  }
  return QCoreApplication::installTranslator(translator);
}
