// Parsing of the command line with CLI11, over the option table of
// cli_options.cpp.
#include "cli/command_line.h"

#include <CLI/CLI.hpp>

#include <algorithm>

#include "cli/cli_options.h"
#include "cli/empty_option_values.h"
#include "cli/help_example.h"

namespace dotacalc::cli {
namespace {

constexpr const char* kProgramName = "dotacalc-cli";
constexpr const char* kVersionLine = "dotacalc-cli " DOTACALC_VERSION;

constexpr const char* kDescription =
    "Computes a hero's statistics at one level or at several and prints the report\n"
    "the calculator window appends to its pane, one UTF-8 line at a time, or a\n"
    "table, CSV or JSON of the same values. Each box option takes the box's text\n"
    "exactly as the box would hold it; write --name=TEXT for a text that is empty\n"
    "or starts with \"-\".";

// Said after the options, before the example table.
constexpr const char* kLevelsNote =
    "Several levels: --levels=A-B, --levels=N or --all-levels (1 to 25) compute one\n"
    "report per level. --format=table prints one row per level under the report's\n"
    "labels; --format=csv and --format=json write the same values for other\n"
    "programs, always with \".\" as decimal separator. Every value is the text of\n"
    "its report line. Without --levels the formats take the one --level. Example:\n\n";

constexpr const char* kFooter =
    "\nExit status: 0 when every report is complete; 1 when a box text is not a\n"
    "number of its kind (standard error names the box; the report format prints\n"
    "the two error lines, the others nothing) or a level met an arithmetic fault\n"
    "(its report ends in the two error lines, its row is marked 出错 or error); 2\n"
    "for a usage error; 3 when the output could not be written.";

// The help's closing text, with a table the program itself has just made.
std::string HelpFooter() { return kLevelsNote + TableExampleText() + kFooter; }

// CLI11 messages are one line already; this keeps it so whatever an
// argument held.
std::string OneLine(std::string message) {
  std::replace(message.begin(), message.end(), '\n', ' ');
  std::replace(message.begin(), message.end(), '\r', ' ');
  return message;
}

TUsageError UsageError(const std::string& problem) {
  return TUsageError{OneLine(std::string(kProgramName) + ": " + problem + " (see " +
                             kProgramName + " --help)")};
}

// The arguments in command-line order, each quoted, "\"--foo\" \"5\"".
std::string Joined(const std::vector<std::string>& args) {
  std::string joined;
  for (const std::string& arg : args) {
    if (!joined.empty()) joined += ' ';
    joined += '"' + arg + '"';
  }
  return joined;
}

bool TakesValue(const CLI::App& app, const std::string& name) {
  const CLI::Option* option = app.get_option_no_throw("--" + name);
  return option != nullptr && option->get_items_expected_max() > 0;
}

std::vector<std::string> ReversedForParse(const CLI::App& app,
                                          const std::vector<std::string>& args) {
  std::vector<std::string> prepared = SplitEmptyOptionValues(
      args, [&app](const std::string& name) { return TakesValue(app, name); });
  std::reverse(prepared.begin(), prepared.end());  // CLI11 takes them from the back
  return prepared;
}

}  // namespace

TCommandLineOutcome ParseCommandLine(const std::vector<std::string>& args) {
  TCliRequest request;
  CLI::App app(kDescription, kProgramName);
  app.footer(HelpFooter);
  app.get_formatter()->column_width(34);
  app.set_version_flag("--version", kVersionLine, "print the program's version and exit");
  AddCliOptions(app, request);
  std::vector<std::string> reversed = ReversedForParse(app, args);
  try {
    app.parse(reversed);
  } catch (const CLI::CallForHelp&) {
    return THelpText{app.help()};
  } catch (const CLI::CallForVersion&) {
    return THelpText{std::string(kVersionLine) + "\n"};
  } catch (const CLI::ExtrasError&) {
    return UsageError("not an option of this program: " + Joined(app.remaining()));
  } catch (const CLI::ParseError& error) {
    return UsageError(error.what());
  }
  return request;
}

}  // namespace dotacalc::cli
