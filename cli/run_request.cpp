// SPDX-License-Identifier: MIT
// Runs the calculations of one request and writes them in its format: the
// request is one build, and every report, row, explanation and comparison
// comes from the build library; nothing here computes a statistic.
#include "cli/run_request.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "builds/build.h"
#include "builds/build_caption.h"
#include "cli/fight_fields.h"
#include "cli/input_failure_line.h"
#include "cli/library_listing.h"
#include "cli/locale_separator.h"
#include "cli/picked_boxes.h"
#include "cli/run_fight.h"
#include "cli/stream_sink.h"
#include "core/explanation_text.h"
#include "core/report.h"
#include "core/statistics.h"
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

// A values record that asks for the statistics of `columns` no line shows:
// {armor_total} asks for the armour total.
TReportValues AskingFor(const rows::TValueColumns& columns) {
  TReportValues values;
  for (const ReportValue column : columns) {
    if (Statistic(column).line == 0) values.Ask(column);
  }
  return values;
}

// `build` at `level`: the same picks and boxes one level on.
builds::TBuild AtLevel(builds::TBuild build, int32_t level) {
  build.level = level;
  return build;
}

// The build's report at its level, written as it is appended, followed by
// its explanation when the request asks for it; true when it ended in the
// error lines.
// With --fight and `withFight`, the build's fight block follows its report.
bool WriteReport(const TCliRequest& request, const builds::TBuild& build,
                 std::string_view separator, std::ostream& out, bool withFight = true) {
  TStreamSink sink(out);
  const bool fight = request.fight && withFight;
  if (!request.explain && !fight) {
    builds::CalculateBuild(build, separator, sink);
    return sink.EndedInErrorLines();
  }
  TReportValues values = AskingFor(request.columns);
  if (request.explain) {
    TExplanation explanation;
    builds::ExplainBuild(build, separator, sink, values, explanation);
    out << ExplanationText(explanation);
  } else {
    builds::CalculateBuild(build, separator, sink, values);
  }
  if (fight) WriteFightBlock(request, build, values, separator, out);
  return sink.EndedInErrorLines();
}

// The reports of the request's levels one after the other.
ExitStatus WriteReports(const TCliRequest& request, const builds::TBuild& build,
                        std::string_view separator, std::ostream& out) {
  const rows::TLevelRange levels = request.Levels();
  bool anyFailed = false;
  for (int32_t level = levels.first; level <= levels.last; ++level) {
    anyFailed = WriteReport(request, AtLevel(build, level), separator, out) || anyFailed;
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
                     const std::vector<std::string>* explanations, std::optional<int64_t> buildCost,
                     const rows::TValueColumns& columns) {
  if (buildCost) return rows::JsonTextOfBuild(rows, *buildCost, explanations, columns);
  return explanations != nullptr ? rows::JsonText(rows, *explanations, columns)
                                 : rows::JsonText(rows, columns);
}

// The JSON of the request's levels, each object with its explanation;
// true in `anyFailed` when a level faulted.
std::string ExplainedJson(const TCliRequest& request, const builds::TBuild& build,
                          std::string_view separator, std::optional<int64_t> buildCost,
                          bool& anyFailed) {
  const rows::TLevelRange levels = request.Levels();
  std::vector<rows::TLevelValues> records;
  std::vector<std::string> explanations;
  TDiscardingSink sink;
  for (int32_t level = levels.first; level <= levels.last; ++level) {
    rows::TLevelValues record{level, AskingFor(request.columns)};
    TExplanation explanation;
    builds::ExplainBuild(AtLevel(build, level), separator, sink, record.values, explanation);
    anyFailed = anyFailed || record.values.failed;
    records.push_back(std::move(record));
    explanations.push_back(rows::ExplanationJson(explanation));
  }
  return RowsJson(rows::RowsOfValues(records, rows::TRowSeparator::FullStop, request.columns),
                  &explanations, buildCost, request.columns);
}

// The rows in their format with the fight figures as fields, CSV's and
// JSON's written with ".".
void WriteRowsWithFight(const TCliRequest& request, const std::vector<rows::TLevelRow>& rows,
                        const builds::TBuild& build, std::string_view separator,
                        std::ostream& out) {
  const std::string target = request.targetLink.value_or("plain");
  if (request.format == TOutputFormat::Table) {
    out << WithFightColumns(rows::TableText(rows, request.columns),
                            FightFiguresOfLevels(request, build, separator),
                            builds::BuildCost(build));
  } else if (request.format == TOutputFormat::Csv) {
    out << WithFightCsv(rows::CsvText(rows, request.columns),
                        FightFiguresOfLevels(request, build, "."), target,
                        builds::BuildCost(build));
  } else {
    out << WithFightJson(RowsJson(rows, nullptr, JsonBuildCost(build), request.columns),
                         FightFiguresOfLevels(request, build, "."), target,
                         builds::BuildCost(build));
  }
}

// The table in the user's separator; CSV and JSON with "." in its place,
// the JSON with the build's cost when it has items. With --fight, the
// build's figures join each level's record.
ExitStatus WriteRows(const TCliRequest& request, const builds::TBuild& build,
                     std::string_view separator, std::ostream& out) {
  const std::optional<int64_t> buildCost = JsonBuildCost(build);
  if (request.explain) {
    bool anyFailed = false;
    out << ExplainedJson(request, build, separator, buildCost, anyFailed);
    return Flushed(out, anyFailed ? ExitStatus::ErrorLines : ExitStatus::FullReport);
  }
  const bool table = request.format == TOutputFormat::Table;
  const builds::TBuildRows built = builds::BuildRows(
      build, separator, request.Levels(),
      table ? rows::TRowSeparator::AsReported : rows::TRowSeparator::FullStop, request.columns);
  if (request.fight) {
    WriteRowsWithFight(request, built.rows, build, separator, out);
  } else if (table) {
    out << rows::TableText(built.rows, request.columns);
  } else {
    out << (request.format == TOutputFormat::Csv
                ? rows::CsvText(built.rows, request.columns)
                : RowsJson(built.rows, nullptr, buildCost, request.columns));
  }
  return Flushed(out, built.AnyFailed() ? ExitStatus::ErrorLines : ExitStatus::FullReport);
}

// A bad box of `texts` stops the run before any level is computed; the
// report format shows what the window shows for it, the two error lines.
ExitStatus WriteInputFailure(const TCliRequest& request, const builds::TBuild& build,
                             const THeroInputTexts& texts, const HeroInputFailure& failure,
                             const std::string& separator, std::ostream& out, std::ostream& err) {
  err << InputFailureLine(failure, texts.Edit(failure.field->edit), separator) << '\n';
  if (request.format == TOutputFormat::Report) {
    WriteReport(request, AtLevel(build, request.Levels().first), separator, out,
                /*withFight=*/false);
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
  const builds::TBuildComparison comparison = builds::CompareBuilds(
      build, separator, otherBuild, otherSeparator, request.Levels(), request.columns);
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
    if (request.fight) {
      const rows::TLevelRange levels = request.Levels();
      for (int32_t level = levels.first; level <= levels.last; ++level) {
        WriteDuel(request, build, otherBuild, level, separator, otherSeparator, out);
      }
    }
  } else {
    out << (request.format == TOutputFormat::Csv ? rows::ComparisonCsv(comparison.values)
                                                 : rows::ComparisonJson(comparison.values));
  }
  return Flushed(out, comparison.AnyFailed() ? ExitStatus::ErrorLines : ExitStatus::FullReport);
}

}  // namespace

ExitStatus RunRequest(const TCliRequest& request, std::ostream& out, std::ostream& err) {
  const std::string separator =
      request.decimalSeparator.value_or(DecimalSeparatorFromEnvironment());
  if (request.listing) {
    out << LibraryListingText(*request.listing, request.format, separator, request.listingHero);
    return Flushed(out, ExitStatus::FullReport);
  }
  const builds::TBuild build = BuildOfRequest(request);
  WriteNotes(build, "", err);
  const THeroInputTexts texts = builds::BoxTexts(build, separator);
  if (const THeroInputReading reading = ReadHeroInputs(texts, separator); reading.failure) {
    return WriteInputFailure(request, build, texts, *reading.failure, separator, out, err);
  }
  if (request.other) return WriteComparison(request, build, separator, out, err);
  if (request.format == TOutputFormat::Report) return WriteReports(request, build, separator, out);
  return WriteRows(request, build, separator, out);
}

}  // namespace dotacalc::cli
