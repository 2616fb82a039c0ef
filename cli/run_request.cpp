// SPDX-License-Identifier: MIT
// Runs the calculations of one request and writes them in its format: the
// boxes are read once, and every value comes from a run of RunCalculation on
// that reading; nothing here computes a statistic.
#include "cli/run_request.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "builds/build.h"
#include "builds/build_caption.h"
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

// The gold a build's items cost, for its JSON; nothing without items, so
// that the JSON of boxes typed by hand stays as it was.
std::optional<int64_t> JsonBuildCost(const builds::TBuild& build) {
  if (build.items.empty()) return std::nullopt;
  return builds::BuildCost(build);
}

// The JSON of `rows`, each object with its explanation when given and the
// build's cost when it has one.
std::string RowsJson(const std::vector<rows::TLevelRow>& rows,
                     const std::vector<std::string>* explanations,
                     std::optional<int64_t> buildCost) {
  if (buildCost) return rows::JsonTextOfBuild(rows, *buildCost, explanations);
  return explanations != nullptr ? rows::JsonText(rows, *explanations) : rows::JsonText(rows);
}

// The JSON of the request's levels, each object with its explanation;
// true in `anyFailed` when a level faulted.
std::string ExplainedJson(const TCliRequest& request, const THeroInputReading& reading,
                          std::string_view separator, std::optional<int64_t> buildCost,
                          bool& anyFailed) {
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
  return RowsJson(rows::RowsOfValues(records, rows::TRowSeparator::FullStop), &explanations,
                  buildCost);
}

// The table in the user's separator; CSV and JSON with "." in its place,
// the JSON with the build's cost when it has items.
ExitStatus WriteRows(const TCliRequest& request, const builds::TBuild& build,
                     const THeroInputReading& reading, std::string_view separator,
                     std::ostream& out) {
  const std::optional<int64_t> buildCost = JsonBuildCost(build);
  if (request.explain) {
    bool anyFailed = false;
    out << ExplainedJson(request, reading, separator, buildCost, anyFailed);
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
    out << (request.format == TOutputFormat::Csv ? rows::CsvText(rows)
                                                 : RowsJson(rows, nullptr, buildCost));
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

// Writes the notes of the build's hero and items to `err`, each after
// `notePrefix`.
void WriteNotes(const builds::TBuild& build, std::string_view notePrefix, std::ostream& err) {
  for (const std::string& note : BuildNotes(build)) {
    err << "dotacalc-cli: note: " << notePrefix << note << '\n';
  }
}

// `request` with the boxes as its run reads them: the build's texts, the
// command line's over the hero's and items', the initial texts elsewhere,
// all with `separator`.
TCliRequest WithAllBoxes(const TCliRequest& given, const builds::TBuild& build,
                         const std::string& separator) {
  TCliRequest request = given;
  request.texts = builds::BoxTexts(build, separator);
  return request;
}

// The two lines that name the compared builds above the comparison's
// table, in the page's words: "本方案：帕吉 · 11级 · 护腕、夜叉" and
// "基准：帕吉 · 11级".
std::string ComparisonHeader(const builds::TBuild& build, std::string_view separator,
                             const builds::TBuild& other, std::string_view otherSeparator,
                             rows::TLevelRange levels) {
  return std::string(rows::kThisBuildWord) + "：" + builds::BuildCaption(build, separator, levels) +
         "\n" + std::string(rows::kBaselineWord) + "：" +
         builds::BuildCaption(other, otherSeparator, levels) + "\n";
}

// This build against --compare-with's at this build's levels, in the
// table, CSV or JSON, both compared by the build library. A box of the
// other build that does not convert is named on `err` and nothing is
// compared.
ExitStatus WriteComparison(const TCliRequest& request, const builds::TBuild& build,
                           const std::string& separator, std::ostream& out, std::ostream& err) {
  const std::string otherSeparator = request.other->decimalSeparator.value_or(separator);
  const builds::TBuild otherBuild = BuildOfRequest(*request.other);
  WriteNotes(otherBuild, "--compare-with: ", err);
  const builds::TBuildComparison comparison =
      builds::CompareBuilds(build, separator, otherBuild, otherSeparator, request.Levels());
  if (comparison.other.reading.failure) {
    const HeroInputFailure& failure = *comparison.other.reading.failure;
    err << "dotacalc-cli: --compare-with: "
        << InputFailureLine(failure, comparison.other.texts.Edit(failure.field->edit),
                            otherSeparator)
               .substr(std::string_view("dotacalc-cli: ").size())
        << '\n';
    return Flushed(out, ExitStatus::ErrorLines);
  }
  if (request.format == TOutputFormat::Table) {
    out << ComparisonHeader(build, separator, otherBuild, otherSeparator, request.Levels());
    out << rows::ComparisonTable(comparison.values, separator);
  } else {
    out << (request.format == TOutputFormat::Csv ? rows::ComparisonCsv(comparison.values)
                                                 : rows::ComparisonJson(comparison.values));
  }
  return Flushed(out, comparison.AnyFailed() ? ExitStatus::ErrorLines : ExitStatus::FullReport);
}

}  // namespace

ExitStatus RunRequest(const TCliRequest& given, std::ostream& out, std::ostream& err) {
  const std::string separator = given.decimalSeparator.value_or(DecimalSeparatorFromEnvironment());
  if (given.listing) {
    out << LibraryListingText(*given.listing, given.format, separator);
    return Flushed(out, ExitStatus::FullReport);
  }
  const builds::TBuild build = BuildOfRequest(given);
  WriteNotes(build, "", err);
  const TCliRequest request = WithAllBoxes(given, build, separator);
  const THeroInputReading reading = ReadHeroInputs(request.texts, separator);
  if (reading.failure) return WriteInputFailure(request, reading, separator, out, err);
  if (request.other) return WriteComparison(request, build, separator, out, err);
  if (request.format == TOutputFormat::Report)
    return WriteReports(request, reading, separator, out);
  return WriteRows(request, build, reading, separator, out);
}

}  // namespace dotacalc::cli
