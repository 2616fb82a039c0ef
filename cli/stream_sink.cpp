// SPDX-License-Identifier: MIT
// Writes report lines to a stream as they come, so a partial report shows
// up to its error lines exactly as the window's pane would hold it.
#include "cli/stream_sink.h"

namespace dotacalc::cli {

void TStreamSink::AddLine(std::string_view line) {
  out_ << line << '\n';
  endedInErrorLines_ = (line == ReportErrorMessage);
}

}  // namespace dotacalc::cli
