// SPDX-License-Identifier: MIT
// The About lines of the core as the window's strings.
#include "about_text.h"

#include <QString>

#include "core/about_text.h"

QStringList AboutLines() {
  QStringList lines;
  for (std::string_view line : dotacalc::AboutLines()) {
    lines.append(QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size())));
  }
  return lines;
}
