// SPDX-License-Identifier: MIT
// Runs the calculations of one request and writes them in its format: the
// boxes are read once, and every value comes from a run of RunCalculation on
// that reading; nothing here computes a statistic.
#include "cli/run_request.h"

#include <string>

#include "cli/input_failure_line.h"
#include "cli/library_listing.h"
#include "cli/locale_separator.h"
#include "cli/picked_boxes.h"
#include "cli/stream_sink.h"
#include "core/explanation_text.h"
#include "core/report.h"
#include "rows/comparison.h"
#include "rows/comparison_json.h"
#include "rows/csv_output.h"
#include "rows/explanation_json.h"
#include "rows/json_output.h"
#include "rows/level_rows.h"
#include "rows/table_output.h"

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

// One level's report, written as it is appended, followed by its
// explanation when the request asks for it; true when it ended in the
// error lines.
bool WriteReport(const TCliRequest& request, const THeroInputReading& reading, int32_t level,
                 std::string_view separator, std::ostream& out) {
  TStreamSink sink(out);
  if (!request.explain) {
    RunCalculation(reading, level, request.primary, separator, sink);
    return sink.EndedInErrorLines();
  }
  TReportValues values;
  TExplanation explanation;
  RunCalculation(reading, level, request.primary, separator, sink, values, explanation);
  out << ExplanationText(explanation);
  return sink.EndedInErrorLines();
}

// The reports one after the other.
ExitStatus WriteReports(const TCliRequest& request, const THeroInputReading& reading,
                        std::string_view separator, std::ostream& out) {
  const rows::TLevelRange levels = request.Levels();
  bool anyFailed = false;
  for (int32_t level = levels.first; level <= levels.last; ++level) {
    anyFailed = WriteReport(request, reading, level, separator, out) || anyFailed;
  }
  return Flushed(out, anyFailed ? ExitStatus::ErrorLines : ExitStatus::FullReport);
}

// The rows need the values alone; the lines go nowhere.
class TDiscardingSink : public TReportSink {
 public:
  void AddLine(std::string_view) override {}
};

// The JSON of the request's levels, each object with its explanation;
// true in `anyFailed` when a level faulted.
std::string ExplainedJson(const TCliRequest& request, const THeroInputReading& reading,
                          std::string_view separator, bool& anyFailed) {
  const rows::TLevelRange levels = request.Levels();
  std::vector<rows::TLevelValues> records;
  std::vector<std::string> explanations;
  TDiscardingSink sink;
  for (int32_t level = levels.first; level <= levels.last; ++level) {
    rows::TLevelValues record{level, {}};
    TExplanation explanation;
    RunCalculation(reading, level, request.primary, separator, sink, record.values, explanation);
    anyFailed = anyFailed || record.values.failed;
    records.push_back(std::move(record));
    explanations.push_back(rows::ExplanationJson(explanation));
  }
  return rows::JsonText(rows::RowsOfValues(records, rows::TRowSeparator::FullStop), explanations);
}

// The table in the user's separator; CSV and JSON with "." in its place.
ExitStatus WriteRows(const TCliRequest& request, const THeroInputReading& reading,
                     std::string_view separator, std::ostream& out) {
  if (request.explain) {
    bool anyFailed = false;
    out << ExplainedJson(request, reading, separator, anyFailed);
    return Flushed(out, anyFailed ? ExitStatus::ErrorLines : ExitStatus::FullReport);
  }
  const bool table = request.format == TOutputFormat::Table;
  const std::vector<rows::TLevelRow> rows = rows::CalculateLevelRows(
      reading, request.Levels(), request.primary, separator,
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
    WriteReport(request, reading, request.Levels().first, separator, out);
  }
  return Flushed(out, ExitStatus::ErrorLines);
}

// The boxes of `request` as its run reads them: the hero's and items'
// texts, the command line's over them, the initial texts elsewhere, all
// with `separator`. Writes the notes of the hero and items to `err`, each
// after `notePrefix`.
TCliRequest WithAllBoxes(const TCliRequest& given, const std::string& separator,
                         std::string_view notePrefix, std::ostream& err) {
  const TPickedBoxes picked = PickedBoxes(given, separator);
  for (const std::string& note : picked.notes) {
    err << "dotacalc-cli: note: " << notePrefix << note << '\n';
  }
  TCliRequest request = WithDefaultsInSeparator(given, separator);
  request.texts = WithPickedBoxes(request.texts, picked.boxes, request.boxGiven);
  return request;
}

// This build against --compare-with's at this build's levels, in the
// table, CSV or JSON. A box of the other build that does not convert is
// named on `err` and nothing is compared.
ExitStatus WriteComparison(const TCliRequest& request, const THeroInputReading& reading,
                           const std::string& separator, std::ostream& out, std::ostream& err) {
  const std::string otherSeparator = request.other->decimalSeparator.value_or(separator);
  const TCliRequest other = WithAllBoxes(*request.other, otherSeparator, "--compare-with: ", err);
  const THeroInputReading otherReading = ReadHeroInputs(other.texts, otherSeparator);
  if (otherReading.failure) {
    const HeroInputFailure& failure = *otherReading.failure;
    err << "dotacalc-cli: --compare-with: "
        << InputFailureLine(failure, other.texts.Edit(failure.field->edit), otherSeparator)
               .substr(std::string_view("dotacalc-cli: ").size())
        << '\n';
    return Flushed(out, ExitStatus::ErrorLines);
  }
  const auto rowsOf = [&request](const THeroInputReading& boxes, PrimaryAttribute primary,
                                 std::string_view boxSeparator) {
    return rows::CalculateLevelRows(boxes, request.Levels(), primary, boxSeparator,
                                    rows::TRowSeparator::FullStop);
  };
  const std::vector<rows::TLevelRow> thisRows = rowsOf(reading, request.primary, separator);
  const std::vector<rows::TLevelRow> otherRows =
      rowsOf(otherReading, other.primary, otherSeparator);
  const std::vector<rows::TComparedValue> compared = rows::CompareRows(thisRows, otherRows);
  if (request.format == TOutputFormat::Table) {
    out << rows::ComparisonTable(compared, separator);
  } else {
    out << (request.format == TOutputFormat::Csv ? rows::ComparisonCsv(compared)
                                                 : rows::ComparisonJson(compared));
  }
  bool anyFailed = false;
  for (const auto* side : {&thisRows, &otherRows}) {
    for (const rows::TLevelRow& row : *side) anyFailed = anyFailed || row.failed;
  }
  return Flushed(out, anyFailed ? ExitStatus::ErrorLines : ExitStatus::FullReport);
}

}  // namespace

ExitStatus RunRequest(const TCliRequest& given, std::ostream& out, std::ostream& err) {
  const std::string separator = given.decimalSeparator.value_or(DecimalSeparatorFromEnvironment());
  if (given.listing) {
    out << LibraryListingText(*given.listing, given.format, separator);
    return Flushed(out, ExitStatus::FullReport);
  }
  const TCliRequest request = WithAllBoxes(given, separator, "", err);
  const THeroInputReading reading = ReadHeroInputs(request.texts, separator);
  if (reading.failure) return WriteInputFailure(request, reading, separator, out, err);
  if (request.other) return WriteComparison(request, reading, separator, out, err);
  if (request.format == TOutputFormat::Report)
    return WriteReports(request, reading, separator, out);
  return WriteRows(request, reading, separator, out);
}

}  // namespace dotacalc::cli
