// The report sink of the window: each report line becomes a line of the
// output pane.
#pragma once

#include <string>

#include "core/report.h"

class QPlainTextEdit;

// A TReportSink that appends every line, converted from UTF-8, to `pane` by
// the pane's append rule (AppendPaneLine). The pane must outlive the sink.
// Example: PaneReportSink(pane).AddLine("Hp:435") on an empty pane leaves
// "Hp:435\n".
class PaneReportSink final : public dotacalc::TReportSink {
 public:
  explicit PaneReportSink(QPlainTextEdit& pane) : pane_(pane) {}

  void AddLine(const std::string& line) override;

 private:
  QPlainTextEdit& pane_;
};
