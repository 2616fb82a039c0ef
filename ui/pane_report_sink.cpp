// SPDX-License-Identifier: MIT
// Report lines into the output pane.
#include "pane_report_sink.h"

#include <QString>

#include "pane_append.h"

void PaneReportSink::AddLine(std::string_view line) {
  appender_.AppendLine(QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size())));
}
