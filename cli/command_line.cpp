// Parsing of the command line with CLI11, over the option table of
// cli_options.cpp.
#include "cli/command_line.h"

#include <CLI/CLI.hpp>

#include <algorithm>

#include "cli/cli_options.h"
#include "cli/empty_option_values.h"

namespace dotacalc::cli {
namespace {

constexpr const char* kProgramName = "dotacalc-cli";

constexpr const char* kDescription =
    "Computes a hero's statistics at a level and prints the report the calculator\n"
    "window appends to its pane, one UTF-8 line at a time. Each box option takes\n"
    "the box's text exactly as the box would hold it; write --name=TEXT for a text\n"
    "that is empty or starts with \"-\".";

constexpr const char* kFooter =
    "Exit status: 0 after a full report; 1 after the two error lines (a box text\n"
    "that is not a number of its kind, or an arithmetic fault); 2 for a usage\n"
    "error; 3 when the report could not be written.";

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
  app.footer(kFooter);
  app.get_formatter()->column_width(34);
  AddCliOptions(app, request);
  std::vector<std::string> reversed = ReversedForParse(app, args);
  try {
    app.parse(reversed);
  } catch (const CLI::CallForHelp&) {
    return THelpText{app.help()};
  } catch (const CLI::ExtrasError&) {
    return UsageError("not an option of this program: " + Joined(app.remaining()));
  } catch (const CLI::ParseError& error) {
    return UsageError(error.what());
  }
  return request;
}

}  // namespace dotacalc::cli
