// SPDX-License-Identifier: MIT
// Report lines into the output pane.
#include "pane_report_sink.h"

#include <QString>

#include "pane_append.h"

void PaneReportSink::AddLine(const std::string& line) {
  appender_.AppendLine(QString::fromStdString(line));  // UTF-8 in Qt 6
}
