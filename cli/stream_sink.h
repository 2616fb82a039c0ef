// SPDX-License-Identifier: MIT
// The report sink of dotacalc-cli: every line the calculation appends goes
// straight to a stream, followed by "\n".
#pragma once

#include <ostream>
#include <string_view>

#include "core/report.h"

namespace dotacalc::cli {

class TStreamSink : public TReportSink {
 public:
  explicit TStreamSink(std::ostream& out) : out_(out) {}

  // Writes `line` and "\n". AddLine("Hp:435") writes "Hp:435\n".
  void AddLine(std::string_view line) override;

  // True when the last line was the error message, which a calculation
  // appends only as the last of its two error lines.
  bool EndedInErrorLines() const { return endedInErrorLines_; }

 private:
  std::ostream& out_;
  bool endedInErrorLines_ = false;
};

}  // namespace dotacalc::cli
