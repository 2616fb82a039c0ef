// SPDX-License-Identifier: MIT
// Fuzz target for the whole of dotacalc-cli: arguments in, output, messages
// and exit status out, checking what the tool promises on every input:
//   - the status is 0, 1 or 2 (3 only when output fails, which a string
//     stream never does);
//   - a usage error writes nothing on standard output and one line on
//     standard error;
//   - every message line starts with "dotacalc-cli: " and holds no control
//     character and no byte that is not UTF-8;
//   - a request gives the same status and messages in every format, and
//     every line of every format reads back: the reports one per level, the
//     table's rows aligned, the CSV's records and the JSON's objects with
//     the same values (a build with items adds its gold to the JSON), the
//     table's with the separator in force; the notes
//     of a hero or items ("dotacalc-cli: note: ...") come before the rest;
//   - a listing of the heroes or items succeeds in every format with no
//     message, one CSV record and one JSON line per row, every CSV record
//     as wide as its header;
//   - an explained request (--explain) gives the status and messages of
//     the same request unexplained in both its formats, and its report
//     holds that request's report lines, in order and unchanged;
//   - a request with --statistics gives the status, messages and rows of
//     the same request without it in the table, CSV and JSON, each row
//     beginning with the default columns' values;
//   - a comparison (--compare-with) gives the same status and messages as a
//     table, CSV and JSON, 0 or 1, and its CSV has one record per column
//     and level in the columns' order (20 unless --statistics adds some), a
//     difference exactly where both texts are numbers and "0" where they
//     are the same;
//   - a request with --fight (and --target) gives the status and messages
//     of the same request without them, which the tool accepts too: its
//     report is that request's with one "战斗:" block after each level's
//     lines (none for a box that does not convert), its table, CSV and JSON
//     rows are that request's with the figures after them, the CSV's
//     fight_target field reading back as the target's link, and its
//     comparison is that request's followed by the duels;
//   - the skill options (--skill, --attribute-bonus, --list-skills) reach
//     the checks above.
// The input is cut at each NUL byte into arguments; an argument starting
// with byte 1 is "--OPTION=" plus the rest and one starting with byte 2 is
// "--OPTION" alone, OPTION chosen by its second byte, so the fuzzer reaches
// every option without guessing its name.
#include <algorithm>
#include <array>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "builds/build.h"
#include "builds/build_caption.h"
#include "cli/cli_options.h"
#include "cli/command_line.h"
#include "cli/picked_boxes.h"
#include "cli/run_command_line.h"
#include "core/decimal_separator.h"
#include "core/fp_environment.h"
#include "core/report.h"
#include "core/report_values.h"
#include "core/statistics.h"
#include "core/utf8.h"
#include "fuzz_checks.h"
#include "rows/json_output.h"
#include "rows/level_rows.h"

namespace {

using namespace dotacalc;
using namespace dotacalc::cli;
using namespace dotacalc::rows;
using Lines = std::vector<std::string>;

std::vector<std::string> OptionNames() {
  std::vector<std::string> names = {
      "--level",   "--levels",  "--all-levels",  "--format", "--primary",     "--decimal-separator",
      "--help",    "--version", "--hero",        "--item",   "--list-heroes", "--list-items",
      "--explain", "--link",    "--compare-with"};
  for (const HeroInputField& field : kHeroInputFields) names.push_back(BoxOptionName(field));
  names.push_back("--statistics");
  // Appended after the others, so that the seeds' options keep their bytes.
  for (const char* name :
       {"--skill", "--attribute-bonus", "--list-skills", "--fight", "--target"}) {
    names.push_back(name);
  }
  return names;
}

std::vector<std::string> Arguments(std::string_view input) {
  static const std::vector<std::string> options = OptionNames();
  std::vector<std::string> args;
  while (true) {
    const size_t end = input.find('\0');
    std::string_view piece = input.substr(0, end);
    if (piece.size() >= 2 && (piece[0] == '\x01' || piece[0] == '\x02')) {
      const std::string& option = options[static_cast<unsigned char>(piece[1]) % options.size()];
      args.push_back(piece[0] == '\x01' ? option + "=" + std::string(piece.substr(2)) : option);
    } else {
      args.emplace_back(piece);
    }
    if (end == std::string_view::npos) break;
    input.remove_prefix(end + 1);
  }
  return args;
}

struct Outcome {
  ExitStatus status;
  std::string out;
  std::string err;
};

Outcome Run(const std::vector<std::string>& args) {
  std::ostringstream out;
  std::ostringstream err;
  const ExitStatus status = RunCommandLine(args, out, err);
  return {status, out.str(), err.str()};
}

// The lines of `text`, each ended by `end`, which must end the text too.
Lines SplitLines(const std::string& text, std::string_view end, std::string_view what) {
  Lines lines;
  size_t start = 0;
  while (start < text.size()) {
    const size_t at = text.find(end, start);
    if (at == std::string::npos) fuzz::Fail(std::string(what) + ": last line not ended", text);
    lines.push_back(text.substr(start, at - start));
    start = at + end.size();
  }
  return lines;
}

void CheckMessages(const std::string& err) {
  for (const std::string& line : SplitLines(err, "\n", "standard error")) {
    fuzz::RequireCleanLine(line, "message");
    if (!line.starts_with("dotacalc-cli: "))
      fuzz::Fail("a message without the program's name", line);
  }
}

// Whether each level's report failed, read from the report format: each
// report opens with the separator and is 15 lines, or fewer followed by the
// two error lines.
std::vector<bool> ReadReports(const std::string& out) {
  const Lines lines = SplitLines(out, "\n", "report");
  std::vector<bool> failed;
  size_t i = 0;
  while (i < lines.size()) {
    if (lines[i] != ReportSeparator)
      fuzz::Fail("a report does not open with the separator", lines[i]);
    size_t n = 1;
    bool ended = false;
    if (i + 1 < lines.size() && lines[i + 1] == ReportErrorMessage) {  // failed before line 2
      n = 2;
      ended = true;
    }
    while (!ended && n < 15 && i + n < lines.size()) {
      fuzz::RequireCleanLine(lines[i + n], "report line");
      if (lines[i + n] == ReportSeparator) {
        if (i + n + 1 >= lines.size() || lines[i + n + 1] != ReportErrorMessage) {
          fuzz::Fail("a separator inside a report is not followed by the error message", out);
        }
        n += 2;
        ended = true;
        break;
      }
      ++n;
    }
    if (!ended && n != 15) fuzz::Fail("a report cut short", out);
    failed.push_back(ended);
    i += n;
  }
  return failed;
}

// The fields of one CSV record (RFC 4180 quoting).
Lines CsvFields(const std::string& record) {
  Lines fields(1);
  bool quoted = false;
  for (size_t i = 0; i < record.size(); ++i) {
    const char c = record[i];
    if (quoted && c == '"' && i + 1 < record.size() && record[i + 1] == '"') {
      fields.back() += '"';
      ++i;
    } else if (c == '"') {
      quoted = !quoted;
    } else if (c == ',' && !quoted) {
      fields.emplace_back();
    } else {
      fields.back() += c;
    }
  }
  return fields;
}

// The records of a CSV text, each ended by CRLF outside quotes, which
// must end the text too; a quoted field may hold line breaks.
Lines CsvRecords(const std::string& text, std::string_view what) {
  Lines records(1);
  bool quoted = false;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '"') quoted = !quoted;
    if (!quoted && text.compare(i, 2, "\r\n") == 0) {
      records.emplace_back();
      ++i;
    } else {
      records.back() += text[i];
    }
  }
  if (!records.back().empty() || quoted)
    fuzz::Fail(std::string(what) + ": last record not ended", text);
  records.pop_back();
  return records;
}

// The key of column `c` of `columns`: "str" for the second default one.
std::string_view KeyOf(const TValueColumns& columns, size_t c) { return Statistic(columns[c]).key; }

std::vector<Lines> ReadCsv(const std::string& out, const TValueColumns& columns) {
  const Lines records = SplitLines(out, "\r\n", "csv");
  if (records.empty()) fuzz::Fail("csv without a header", out);
  std::vector<Lines> rows;
  for (size_t i = 0; i < records.size(); ++i) {
    Lines fields = CsvFields(records[i]);
    if (fields.size() != columns.size() + 1)
      fuzz::Fail("a csv record of the wrong width", records[i]);
    if (i == 0) {
      for (size_t c = 0; c < columns.size(); ++c) {
        if (fields[c] != KeyOf(columns, c)) fuzz::Fail("a csv heading out of place", records[i]);
      }
      continue;
    }
    const std::string& error = fields.back();
    if (error != "true" && error != "false") fuzz::Fail("a csv error field", records[i]);
    rows.push_back(std::move(fields));
  }
  return rows;
}

// The "build_cost" member of a build's JSON objects: the gold of its
// items, none for a build without items.
std::string BuildCostMember(const TCliRequest& request) {
  const builds::TBuild build = BuildOfRequest(request);
  if (build.items.empty()) return {};
  return "\"build_cost\": " + std::to_string(builds::BuildCost(build)) + ", ";
}

// Each JSON object line holds the CSV record's values: a number as its
// text, a missing value as null, anything else as a string; a build with
// items adds its gold before "error".
void CheckJson(const std::string& out, const std::vector<Lines>& csv, const TCliRequest& request) {
  const TValueColumns& columns = request.columns;
  const std::string buildCost = BuildCostMember(request);
  const Lines lines = SplitLines(out, "\n", "json");
  if (lines.size() != csv.size() + 2 || lines.front() != "[" || lines.back() != "]") {
    fuzz::Fail("json lines do not match the csv records", out);
  }
  for (size_t r = 0; r < csv.size(); ++r) {
    std::string wanted = "  {";
    for (size_t c = 0; c < columns.size(); ++c) {
      const std::string& field = csv[r][c];
      const std::string value = field.empty()         ? "null"
                                : IsJsonNumber(field) ? field
                                                      : "\"" + field + "\"";
      wanted += "\"" + std::string(KeyOf(columns, c)) + "\": " + value + ", ";
    }
    wanted += buildCost + "\"error\": " + csv[r].back() + "}" + (r + 1 < csv.size() ? "," : "");
    if (lines[r + 1] != wanted)
      fuzz::Fail("a json object differs from its csv record", lines[r + 1]);
  }
}

Lines Cells(const std::string& line) {
  Lines cells;
  std::istringstream words(line);
  for (std::string cell; words >> cell;) cells.push_back(cell);
  return cells;
}

// The table's rows hold the CSV's values with the separator in force, and
// every line has the same display width.
void CheckTable(const std::string& out, const std::vector<Lines>& csv, const std::string& separator,
                const TValueColumns& columns) {
  const Lines lines = SplitLines(out, "\n", "table");
  if (lines.size() != csv.size() + 1) fuzz::Fail("table rows do not match the csv records", out);
  for (const std::string& line : lines) {
    fuzz::RequireCleanLine(line, "table line");
    if (DisplayWidth(line) != DisplayWidth(lines.front()))
      fuzz::Fail("a table line out of line", out);
  }
  for (size_t r = 0; r < csv.size(); ++r) {
    const Lines cells = Cells(lines[r + 1]);
    const bool failed = csv[r].back() == "true";
    if (cells.size() != columns.size() + (failed ? 1u : 0u))
      fuzz::Fail("a table row's cells", lines[r + 1]);
    for (size_t c = 0; c < columns.size(); ++c) {
      std::string wanted = csv[r][c].empty() ? "出错" : csv[r][c];
      if (const size_t at = wanted.find('.'); at != std::string::npos && !csv[r][c].empty()) {
        wanted.replace(at, 1, separator);
      }
      if (cells[c] != wanted) fuzz::Fail("a table cell differs from its csv field", lines[r + 1]);
    }
  }
}

// The request of `args` run in each of `formats`, each giving the status
// and messages of the first.
template <size_t N>
std::array<Outcome, N> RunInFormats(const std::vector<std::string>& args,
                                    const std::array<const char*, N>& formats) {
  std::array<Outcome, N> outcomes;
  for (size_t f = 0; f < N; ++f) {
    std::vector<std::string> withFormat = args;
    withFormat.push_back(formats[f]);
    outcomes[f] = Run(withFormat);
    const Outcome& o = outcomes[f];
    if (o.status != outcomes[0].status || o.err != outcomes[0].err) {
      fuzz::Fail("the formats differ in status or messages", o.err);
    }
  }
  return outcomes;
}

// The request of `args` run in each of the four formats, report first.
std::array<Outcome, 4> RunInEveryFormat(const std::vector<std::string>& args) {
  return RunInFormats<4>(args,
                         {"--format=report", "--format=table", "--format=csv", "--format=json"});
}

// `err` without its leading note lines, which must all come first.
std::string WithoutNotes(const std::string& err) {
  constexpr std::string_view kNote = "dotacalc-cli: note: ";
  size_t start = 0;
  while (err.compare(start, kNote.size(), kNote) == 0) {
    const size_t end = err.find('\n', start);
    if (end == std::string::npos) fuzz::Fail("a note not ended", err);
    start = end + 1;
  }
  const std::string rest = err.substr(start);
  if (rest.find("\n" + std::string(kNote)) != std::string::npos) {
    fuzz::Fail("a note after another message", err);
  }
  return rest;
}

// A listing: status 0 and no message in every format, clean lines in the
// report and the table, CSV records as wide as the header, and one JSON
// object line per record.
void CheckListing(const std::vector<std::string>& args) {
  const std::array<Outcome, 4> formats = RunInEveryFormat(args);
  fuzz::Require(formats[0].status == ExitStatus::FullReport && formats[0].err.empty(),
                "a listing failed or said something");
  for (int f = 0; f < 2; ++f) {
    for (const std::string& line : SplitLines(formats[f].out, "\n", "listing")) {
      fuzz::RequireCleanLine(line, "listing line");
    }
  }
  const Lines records = SplitLines(formats[2].out, "\r\n", "listing csv");
  fuzz::Require(!records.empty(), "a listing's csv without a header");
  for (const std::string& record : records) {
    if (CsvFields(record).size() != CsvFields(records.front()).size()) {
      fuzz::Fail("a listing's csv record of the wrong width", record);
    }
  }
  const Lines json = SplitLines(formats[3].out, "\n", "listing json");
  fuzz::Require(json.size() == records.size() + 1 && json.front() == "[" && json.back() == "]",
                "a listing's json lines do not match its csv records");
}

// `args` without --explain, however given.
std::vector<std::string> WithoutExplain(const std::vector<std::string>& args) {
  std::vector<std::string> plain;
  for (const std::string& arg : args) {
    if (arg != "--explain" && !arg.starts_with("--explain=")) plain.push_back(arg);
  }
  return plain;
}

// `args` without --statistics and its keys, however given.
std::vector<std::string> WithoutStatistics(const std::vector<std::string>& args) {
  std::vector<std::string> plain;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--statistics") {
      ++i;  // its keys
    } else if (!args[i].starts_with("--statistics=")) {
      plain.push_back(args[i]);
    }
  }
  return plain;
}

// Whether `lines` holds every line of `part` in order, others between.
bool HoldsInOrder(const Lines& lines, const Lines& part) {
  auto at = lines.begin();
  for (const std::string& line : part) {
    at = std::find(at, lines.end(), line);
    if (at == lines.end()) return false;
    ++at;
  }
  return true;
}

// An explained request against the same request unexplained.
void CheckExplained(const std::vector<std::string>& args) {
  // The report takes --statistics only with --explain: the plain request
  // goes without both.
  const std::vector<std::string> plainArgs = WithoutStatistics(WithoutExplain(args));
  if (!std::holds_alternative<TCliRequest>(ParseCommandLine(plainArgs))) return;
  const std::array<Outcome, 2> explained =
      RunInFormats<2>(args, {"--format=report", "--format=json"});
  const std::array<Outcome, 2> plain =
      RunInFormats<2>(plainArgs, {"--format=report", "--format=json"});
  fuzz::Require(explained[0].status == plain[0].status && explained[0].err == plain[0].err,
                "an explanation changed the status or the messages");
  const Lines lines = SplitLines(explained[0].out, "\n", "explained report");
  for (const std::string& line : lines) fuzz::RequireCleanLine(line, "explanation line");
  if (!HoldsInOrder(lines, SplitLines(plain[0].out, "\n", "report"))) {
    fuzz::Fail("an explanation changed the report's lines", explained[0].out);
  }
}

// A comparison in its three formats: one status and one set of messages,
// and CSV records of both builds' texts with their difference.
void CheckComparison(const std::vector<std::string>& args, const TCliRequest& request) {
  const std::array<Outcome, 3> formats =
      RunInFormats<3>(args, {"--format=table", "--format=csv", "--format=json"});
  const ExitStatus status = formats[0].status;
  if (status != ExitStatus::FullReport && status != ExitStatus::ErrorLines) {
    fuzz::Fail("a comparison ended in neither 0 nor 1", formats[0].err);
  }
  for (const std::string& line : SplitLines(formats[0].out, "\n", "comparison table")) {
    fuzz::RequireCleanLine(line, "comparison line");
  }
  const Lines records = SplitLines(formats[1].out, "\r\n", "comparison csv");
  if (records.empty()) return;  // a box of either build did not convert
  fuzz::Require(records.front() == "level,value,this,other,difference",
                "a comparison's csv header");
  const TLevelRange levels = request.Levels();
  const size_t columns = request.columns.size();
  fuzz::Require(records.size() == 1 + columns * size_t(levels.last - levels.first + 1),
                "not one comparison record per column and level");
  for (size_t r = 1; r < records.size(); ++r) {
    const Lines fields = CsvFields(records[r]);
    if (fields.size() != 5) fuzz::Fail("a comparison record of the wrong width", records[r]);
    if (fields[1] != KeyOf(request.columns, (r - 1) % columns)) {
      fuzz::Fail("a compared value out of place", records[r]);
    }
    const bool numbers = IsJsonNumber(fields[2]) && IsJsonNumber(fields[3]);
    const bool difference = !fields[4].empty();
    if (numbers != difference || (numbers && fields[2] == fields[3] && fields[4] != "0")) {
      fuzz::Fail("a difference that does not fit its texts", records[r]);
    }
  }
}

// A request with --statistics in the three formats with columns, against
// the same request without it: the same status, messages and rows, each
// row beginning with the default columns' values, and each format holding
// the CSV's values of every column.
void CheckAskedStatistics(const std::vector<std::string>& args, const TCliRequest& request) {
  constexpr std::array<const char*, 3> kFormats = {"--format=table", "--format=csv",
                                                   "--format=json"};
  const std::array<Outcome, 3> asked = RunInFormats<3>(args, kFormats);
  const std::array<Outcome, 3> plain = RunInFormats<3>(WithoutStatistics(args), kFormats);
  fuzz::Require(asked[0].status == plain[0].status && asked[0].err == plain[0].err,
                "asked statistics changed the status or the messages");
  fuzz::Require(asked[1].out.empty() == plain[1].out.empty(), "asked statistics changed the rows");
  if (asked[1].out.empty()) return;  // a box that does not convert
  const std::vector<Lines> csv = ReadCsv(asked[1].out, request.columns);
  const std::vector<Lines> plainCsv = ReadCsv(plain[1].out, DefaultColumns());
  fuzz::Require(csv.size() == plainCsv.size(), "asked statistics changed the levels");
  for (size_t r = 0; r < csv.size(); ++r) {
    const Lines& row = csv[r];
    const Lines& plainRow = plainCsv[r];
    if (!std::equal(plainRow.begin(), plainRow.end() - 1, row.begin()) ||
        row.back() != plainRow.back()) {
      fuzz::Fail("asked statistics changed a default column", asked[1].out);
    }
  }
  CheckJson(asked[2].out, csv, request);
  CheckTable(asked[0].out, csv, request.decimalSeparator.value_or(std::string(kFullStop)),
             request.columns);
}

// `args` without --fight and --target (with its link), however given.
std::vector<std::string> WithoutFight(const std::vector<std::string>& args) {
  std::vector<std::string> plain;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--target") {
      ++i;  // its link
    } else if (args[i] != "--fight" && !args[i].starts_with("--fight=") &&
               !args[i].starts_with("--target=")) {
      plain.push_back(args[i]);
    }
  }
  return plain;
}

// `report` without its fight blocks: each from a line "战斗:" up to the
// next report's separator; `blocks` counts them.
Lines WithoutFightBlocks(const Lines& report, size_t& blocks) {
  Lines kept;
  bool inBlock = false;
  blocks = 0;
  for (const std::string& line : report) {
    fuzz::RequireCleanLine(line, "fight report line");
    if (line == "战斗:") {
      inBlock = true;
      ++blocks;
    } else if (line == ReportSeparator) {
      inBlock = false;
    }
    if (!inBlock) kept.push_back(line);
  }
  return kept;
}

// Every line of `fought` begins with the same line of `plain`, as many.
void RequireLinesBeginWith(const Lines& fought, const Lines& plain, std::string_view what) {
  if (fought.size() != plain.size()) fuzz::Fail(std::string(what) + ": lines added or lost", {});
  for (size_t i = 0; i < plain.size(); ++i) {
    if (!fought[i].starts_with(plain[i]))
      fuzz::Fail(std::string(what) + ": a line changed", fought[i]);
  }
}

// The fight CSV against the plain one: each record the plain record's
// fields and then the figures, every record as wide as the header, whose
// last fields are "fight_target" and "build_cost", the target of a level
// with figures reading back as the target's link.
void CheckFightCsv(const std::string& fought, const std::string& plain,
                   const TCliRequest& request) {
  const Lines records = CsvRecords(fought, "fight csv");
  const Lines plainRecords = SplitLines(plain, "\r\n", "csv");
  RequireLinesBeginWith(records, plainRecords, "fight csv");
  if (records.empty()) return;
  const Lines header = CsvFields(records.front());
  fuzz::Require(header.size() >= 2 && header[header.size() - 2] == "fight_target" &&
                    header.back() == "build_cost",
                "a fight csv header without fight_target and build_cost last");
  const std::string target = request.targetLink.value_or("plain");
  for (size_t r = 1; r < records.size(); ++r) {
    const Lines fields = CsvFields(records[r]);
    if (fields.size() != header.size())
      fuzz::Fail("a fight csv record of the wrong width", records[r]);
    const std::string& fieldTarget = fields[fields.size() - 2];
    if (!fieldTarget.empty() && fieldTarget != target) {
      fuzz::Fail("a fight csv target that does not read back", records[r]);
    }
  }
}

// The fight JSON against the plain one: each object line the plain one
// with a "fight" member before its closing brace.
void CheckFightJson(const std::string& fought, const std::string& plain) {
  const Lines lines = SplitLines(fought, "\n", "fight json");
  const Lines plainLines = SplitLines(plain, "\n", "json");
  fuzz::Require(lines.size() == plainLines.size(), "fight json lines added or lost");
  for (size_t i = 0; i < lines.size(); ++i) {
    fuzz::RequireCleanLine(lines[i], "fight json line");
    const size_t close = plainLines[i].rfind('}');
    if (!plainLines[i].starts_with("  {") || close == std::string::npos) {
      fuzz::Require(lines[i] == plainLines[i], "fight json changed a line around the objects");
      continue;
    }
    const std::string_view head = std::string_view(plainLines[i]).substr(0, close);
    const std::string_view tail = std::string_view(plainLines[i]).substr(close);
    if (!lines[i].starts_with(std::string(head) + ", \"fight\": ") || !lines[i].ends_with(tail)) {
      fuzz::Fail("a fight json object is not its plain one with a fight member", lines[i]);
    }
  }
}

// A request with --fight against the same request without it (or
// --target), which must be accepted too: the same status and messages,
// and the plain output with the fight figures added.
void CheckFight(const std::vector<std::string>& args, const TCliRequest& request) {
  const std::vector<std::string> plainArgs = WithoutFight(args);
  if (!std::holds_alternative<TCliRequest>(ParseCommandLine(plainArgs))) {
    fuzz::Fail("a fight accepted whose request without it is not", {});
  }
  const Outcome fought = Run(args);
  const Outcome plain = Run(plainArgs);
  fuzz::Require(fought.status == plain.status && fought.err == plain.err,
                "a fight changed the status or the messages");
  if (request.other) {  // a comparison's table, then the duels
    fuzz::Require(fought.out.starts_with(plain.out), "a fight changed the comparison");
    for (const std::string& line : SplitLines(fought.out, "\n", "duel")) {
      fuzz::RequireCleanLine(line, "duel line");
    }
    return;
  }
  if (request.format == TOutputFormat::Report) {
    size_t blocks = 0;
    const Lines kept = WithoutFightBlocks(SplitLines(fought.out, "\n", "fight report"), blocks);
    if (kept != SplitLines(plain.out, "\n", "report")) {
      fuzz::Fail("a fight changed the report's lines", fought.out);
    }
    const TLevelRange levels = request.Levels();
    const bool badBox = !WithoutNotes(plain.err).empty();
    fuzz::Require(blocks == (badBox ? 0u : static_cast<size_t>(levels.last - levels.first + 1)),
                  "not one fight block per level");
    return;
  }
  if (request.format == TOutputFormat::Csv) return CheckFightCsv(fought.out, plain.out, request);
  if (request.format == TOutputFormat::Json) return CheckFightJson(fought.out, plain.out);
  const Lines lines = SplitLines(fought.out, "\n", "fight table");
  for (const std::string& line : lines) fuzz::RequireCleanLine(line, "fight table line");
  RequireLinesBeginWith(lines, SplitLines(plain.out, "\n", "table"), "fight table");
}

void CheckRequest(const std::vector<std::string>& args, const TCliRequest& request) {
  if (request.listing) return CheckListing(args);
  if (request.fight) return CheckFight(args, request);
  if (request.explain) return CheckExplained(args);
  if (request.other) return CheckComparison(args, request);
  if (WithoutStatistics(args).size() != args.size()) return CheckAskedStatistics(args, request);
  const std::array<Outcome, 4> formats = RunInEveryFormat(args);
  const ExitStatus status = formats[0].status;
  if (status != ExitStatus::FullReport && status != ExitStatus::ErrorLines) {
    fuzz::Fail("a request ended in neither 0 nor 1", formats[0].err);
  }
  if (!WithoutNotes(formats[0].err).empty()) {  // a box that does not convert
    if (formats[0].out !=
        std::string(ReportSeparator) + "\n" + std::string(ReportErrorMessage) + "\n") {
      fuzz::Fail("a bad box's report is not the two error lines", formats[0].out);
    }
    for (int f = 1; f < 4; ++f) fuzz::Require(formats[f].out.empty(), "a bad box gave rows");
    return;
  }
  const std::vector<bool> failed = ReadReports(formats[0].out);
  const TLevelRange levels = request.Levels();
  fuzz::Require(failed.size() == static_cast<size_t>(levels.last - levels.first + 1),
                "not one report per level");
  bool anyFailed = false;
  const std::vector<Lines> csv = ReadCsv(formats[2].out, request.columns);
  fuzz::Require(csv.size() == failed.size(), "not one csv record per level");
  for (size_t r = 0; r < csv.size(); ++r) {
    fuzz::Require((csv[r].back() == "true") == failed[r], "csv and report disagree on a fault");
    anyFailed = anyFailed || failed[r];
  }
  fuzz::Require(anyFailed == (status == ExitStatus::ErrorLines), "the status hides a fault");
  CheckJson(formats[3].out, csv, request);
  // The environment names no locale here: the separator is the option's or ".".
  CheckTable(formats[1].out, csv, request.decimalSeparator.value_or(std::string(kFullStop)),
             request.columns);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  InitFloatingPointEnvironment();
  for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) unsetenv(variable);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<std::string> args =
      Arguments(std::string_view(reinterpret_cast<const char*>(data), size));
  const Outcome o = Run(args);
  CheckMessages(o.err);
  const TCommandLineOutcome parsed = ParseCommandLine(args);
  if (std::holds_alternative<TUsageError>(parsed)) {
    fuzz::Require(o.status == ExitStatus::UsageError, "a usage error without status 2");
    fuzz::Require(o.out.empty(), "a usage error wrote on standard output");
    fuzz::Require(o.err.find('\n') == o.err.size() - 1, "a usage error not on one line");
  } else if (const auto* help = std::get_if<THelpText>(&parsed)) {
    fuzz::Require(o.status == ExitStatus::FullReport && o.out == help->text && o.err.empty(),
                  "help or version not printed alone with status 0");
  } else if (std::find(args.begin(), args.end(), "--") == args.end()) {
    // After "--" an appended --format would be no option: such requests
    // get the checks above alone.
    CheckRequest(args, std::get<TCliRequest>(parsed));
  }
  fuzz::Require(FloatingPointEnvironmentIsSet(), "the floating-point settings changed");
  return 0;
}
