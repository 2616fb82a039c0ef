// Runs the calculation of one request into a stream and tells how it ended.
#include "cli/run_report.h"

#include "cli/locale_separator.h"
#include "cli/stream_sink.h"
#include "core/decimal_separator.h"
#include "core/report.h"

namespace dotacalc::cli {

ExitStatus RunReport(const TCliRequest& request, std::ostream& out) {
  SetDecimalSeparator(request.decimalSeparator.value_or(DecimalSeparatorFromLocale()));
  TStreamSink sink(out);
  RunCalculation(request.texts, request.level, request.primary, sink);
  out.flush();
  if (!out) return ExitStatus::OutputFailed;
  return sink.EndedInErrorLines() ? ExitStatus::ErrorLines : ExitStatus::FullReport;
}

}  // namespace dotacalc::cli
