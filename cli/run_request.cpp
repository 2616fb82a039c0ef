// SPDX-License-Identifier: MIT
// Runs the calculations of one request and writes them in its format: the
// boxes are read once, and every value comes from a run of RunCalculation on
// that reading; nothing here computes a statistic.
#include "cli/run_request.h"

#include <string>

#include "rows/csv_output.h"
#include "cli/input_failure_line.h"
#include "cli/library_listing.h"
#include "cli/picked_boxes.h"
#include "rows/json_output.h"
#include "rows/level_rows.h"
#include "cli/stream_sink.h"
#include "rows/table_output.h"
#include "cli/locale_separator.h"
#include "core/report.h"

namespace dotacalc::cli {
namespace {

// The boxes the command line left alone hold the window's initial texts,
// whose reals are written with "."; the tool writes them with the separator
// in force, so that they read under any locale ("2.5" becomes "2,5").
TCliRequest WithDefaultsInSeparator(TCliRequest request, const std::string& separator) {
  for (const HeroInputField& field : kHeroInputFields) {
    if (request.boxGiven[field.edit - 1]) continue;
    request.texts.Edit(field.edit) = InitialTextWithSeparator(field, separator);
  }
  return request;
}

ExitStatus Flushed(std::ostream& out, ExitStatus status) {
  out.flush();
  return out ? status : ExitStatus::OutputFailed;
}

// The reports one after the other, each written as it is appended.
ExitStatus WriteReports(const TCliRequest& request, const THeroInputReading& reading,
                        std::string_view separator, std::ostream& out) {
  const rows::TLevelRange levels = request.Levels();
  bool anyFailed = false;
  for (int32_t level = levels.first; level <= levels.last; ++level) {
    TStreamSink sink(out);
    RunCalculation(reading, level, request.primary, separator, sink);
    anyFailed = anyFailed || sink.EndedInErrorLines();
  }
  return Flushed(out, anyFailed ? ExitStatus::ErrorLines : ExitStatus::FullReport);
}

// The table in the user's separator; CSV and JSON with "." in its place.
ExitStatus WriteRows(const TCliRequest& request, const THeroInputReading& reading,
                     std::string_view separator, std::ostream& out) {
  const bool table = request.format == TOutputFormat::Table;
  const std::vector<rows::TLevelRow> rows =
      rows::CalculateLevelRows(reading, request.Levels(), request.primary, separator,
                               table ? rows::TRowSeparator::AsReported : rows::TRowSeparator::FullStop);
  bool anyFailed = false;
  for (const rows::TLevelRow& row : rows) anyFailed = anyFailed || row.failed;
  if (table) {
    out << rows::TableText(rows);
  } else {
    out << (request.format == TOutputFormat::Csv ? rows::CsvText(rows) : rows::JsonText(rows));
  }
  return Flushed(out, anyFailed ? ExitStatus::ErrorLines : ExitStatus::FullReport);
}

// A bad box stops the run before any level is computed; the report format
// shows what the window shows for it, the two error lines.
ExitStatus WriteInputFailure(const TCliRequest& request, const THeroInputReading& reading,
                             const std::string& separator, std::ostream& out, std::ostream& err) {
  const HeroInputFailure& failure = *reading.failure;
  err << InputFailureLine(failure, request.texts.Edit(failure.field->edit), separator) << '\n';
  if (request.format == TOutputFormat::Report) {
    TStreamSink sink(out);
    RunCalculation(reading, request.Levels().first, request.primary, separator, sink);
  }
  return Flushed(out, ExitStatus::ErrorLines);
}

// The hero's and items' notes, one line each, before anything is computed.
void WriteNotes(const std::vector<std::string>& notes, std::ostream& err) {
  for (const std::string& note : notes) err << "dotacalc-cli: note: " << note << '\n';
}

}  // namespace

ExitStatus RunRequest(const TCliRequest& given, std::ostream& out, std::ostream& err) {
  const std::string separator = given.decimalSeparator.value_or(DecimalSeparatorFromEnvironment());
  if (given.listing) {
    out << LibraryListingText(*given.listing, given.format, separator);
    return Flushed(out, ExitStatus::FullReport);
  }
  const TPickedBoxes picked = PickedBoxes(given, separator);
  WriteNotes(picked.notes, err);
  TCliRequest request = WithDefaultsInSeparator(given, separator);
  request.texts = WithPickedBoxes(request.texts, picked.boxes, request.boxGiven);
  const THeroInputReading reading = ReadHeroInputs(request.texts, separator);
  if (reading.failure) return WriteInputFailure(request, reading, separator, out, err);
  if (request.format == TOutputFormat::Report) return WriteReports(request, reading, separator, out);
  return WriteRows(request, reading, separator, out);
}

}  // namespace dotacalc::cli
