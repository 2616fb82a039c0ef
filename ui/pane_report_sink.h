// SPDX-License-Identifier: MIT
// The report sink of the window: each report line becomes a line of the
// output pane.
#pragma once

#include <string_view>

#include "core/report.h"

class PaneAppender;

// A TReportSink that appends every line, converted from UTF-8, through
// `appender`, the pane's append rule for the command under way. The
// appender must outlive the sink.
// Example: PaneReportSink(appender).AddLine("Hp:435") on an empty pane
// leaves "Hp:435\n".
class PaneReportSink final : public dotacalc::TReportSink {
 public:
  explicit PaneReportSink(PaneAppender& appender) : appender_(appender) {}

  void AddLine(std::string_view line) override;

 private:
  PaneAppender& appender_;
};
