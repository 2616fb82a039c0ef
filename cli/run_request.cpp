// SPDX-License-Identifier: MIT
// Runs the calculations of one request and writes them in its format: the
// boxes are read once, and every value comes from a run of RunCalculation on
// that reading; nothing here computes a statistic.
#include "cli/run_request.h"

#include <string>

#include "builds/build.h"
#include "cli/fight_fields.h"
#include "cli/input_failure_line.h"
#include "cli/library_listing.h"
#include "cli/locale_separator.h"
#include "cli/picked_boxes.h"
#include "cli/run_fight.h"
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
// With --fight, `build` at that level gives the fight block after it.
bool WriteReport(const TCliRequest& request, const THeroInputReading& reading, int32_t level,
                 std::string_view separator, std::ostream& out,
                 const builds::TBuild* build = nullptr) {
  TStreamSink sink(out);
  if (!request.explain && !request.fight) {
    RunCalculation(reading, level, request.primary, separator, sink);
    return sink.EndedInErrorLines();
  }
  TReportValues values;
  if (request.explain) {
    TExplanation explanation;
    RunCalculation(reading, level, request.primary, separator, sink, values, explanation);
    out << ExplanationText(explanation);
  } else {
    RunCalculation(reading, level, request.primary, separator, sink, values);
  }
  if (request.fight && build != nullptr) {
    builds::TBuild atLevel = *build;
    atLevel.level = level;
    WriteFightBlock(request, atLevel, values, separator, out);
  }
  return sink.EndedInErrorLines();
}

// The reports one after the other.
ExitStatus WriteReports(const TCliRequest& request, const THeroInputReading& reading,
                        std::string_view separator, std::ostream& out,
                        const builds::TBuild& build) {
  const rows::TLevelRange levels = request.Levels();
  bool anyFailed = false;
  for (int32_t level = levels.first; level <= levels.last; ++level) {
    anyFailed = WriteReport(request, reading, level, separator, out, &build) || anyFailed;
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

// The rows in their format with the fight figures as fields, CSV's and
// JSON's written with ".".
void WriteRowsWithFight(const TCliRequest& request, const std::vector<rows::TLevelRow>& rows,
                        const builds::TBuild& build, std::string_view separator,
                        std::ostream& out) {
  const std::string target = request.targetLink.value_or("plain");
  if (request.format == TOutputFormat::Table) {
    out << WithFightColumns(rows::TableText(rows), FightFiguresOfLevels(request, build, separator));
  } else if (request.format == TOutputFormat::Csv) {
    out << WithFightCsv(rows::CsvText(rows), FightFiguresOfLevels(request, build, "."), target);
  } else {
    out << WithFightJson(rows::JsonText(rows), FightFiguresOfLevels(request, build, "."), target);
  }
}

// The table in the user's separator; CSV and JSON with "." in its place.
// With --fight, `build`'s figures join each level's record.
ExitStatus WriteRows(const TCliRequest& request, const THeroInputReading& reading,
                     std::string_view separator, std::ostream& out, const builds::TBuild& build) {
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
  if (request.fight) {
    WriteRowsWithFight(request, rows, build, separator, out);
  } else if (table) {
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
    out << rows::ComparisonTable(comparison.values, separator);
    if (request.fight) {
      const rows::TLevelRange levels = request.Levels();
      for (int32_t level = levels.first; level <= levels.last; ++level) {
        builds::TBuild mine = build;
        builds::TBuild other = otherBuild;
        mine.level = other.level = level;
        WriteDuel(request, mine, other, separator, otherSeparator, out);
      }
    }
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
    return WriteReports(request, reading, separator, out, build);
  return WriteRows(request, reading, separator, out, build);
}

}  // namespace dotacalc::cli
