// SPDX-License-Identifier: MIT
// Parsing of the command line with CLI11, over the option table of
// cli_options.cpp.
#include "cli/command_line.h"

#include <CLI/CLI.hpp>

#include <algorithm>

#include "cli/cli_options.h"
#include "cli/closest_name.h"
#include "cli/empty_option_values.h"
#include "cli/help_formatter.h"
#include "cli/link_request.h"
#include "cli/message_text.h"
#include "cli/output_format.h"
#include "cli/skill_options.h"
#include "core/message_catalogue.h"
#include "heroes/default_game_data.h"
#include "rows/share_link.h"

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

// Said after the options.
constexpr const char* kFooter =
    "Several levels: --levels=A-B, --levels=N or --all-levels (1 to 25) compute one\n"
    "report per level. --format=table prints one row per level under the report's\n"
    "labels; --format=csv and --format=json write the same values for other\n"
    "programs, always with \".\" as decimal separator. Every value is the text of\n"
    "its report line. Without --levels the formats take the one --level. Example:\n"
    "  dotacalc-cli --levels=1-3 --format=table\n"
    "\n"
    "Heroes and items of the game: --hero fills the hero boxes and the primary\n"
    "attribute, each --item adds to the bonus boxes; a box option or --primary\n"
    "given wins over them, in any order. What the report cannot show about them (a\n"
    "base regeneration, evasion, lifesteal, ...) is said on standard error, one\n"
    "line each: \"dotacalc-cli: note: ...\". Example:\n"
    "  dotacalc-cli --hero=pudge --item=bracer --item=yasha --level=11\n"
    "\n"
    "Explanations and comparisons: --explain prints after each report the steps\n"
    "behind each value, its roundings named; --compare-with=LINK shows each value\n"
    "beside a share link's build and the exact difference; --link=LINK starts from\n"
    "a link copied from the page. Examples:\n"
    "  dotacalc-cli --explain --level=6\n"
    "  dotacalc-cli --hero=pudge --level=11 --compare-with='hero=pudge&item=yasha'\n"
    "\n"
    "Exit status: 0 when every report is complete; 1 when a box text is not a\n"
    "number of its kind (standard error names the box; the report format prints\n"
    "the two error lines, the others nothing) or a level met an arithmetic fault\n"
    "(its report ends in the two error lines, its row is marked 出错 or error); 2\n"
    "for a usage error; 3 when the output could not be written.\n"
    "\n"
    "Report bugs at " DOTACALC_HOMEPAGE ", the calculator's home page.";

// One line, whatever an argument held: the argument library's messages
// quote arguments as given, so their control characters are escaped here.
TUsageError UsageError(const std::string& problem) {
  return TUsageError{std::string(kProgramName) + ": " + EscapedMessage(problem) + " (see " +
                     kProgramName + " --help)"};
}

// The arguments in command-line order, each quoted, "\"--foo\" \"5\"".
std::string Joined(const std::vector<std::string>& args) {
  std::string joined;
  for (const std::string& arg : args) {
    if (!joined.empty()) joined += ' ';
    joined += Quoted(arg);
  }
  return joined;
}

// The option that a misspelt "--name" or "--name=value" was probably meant
// to be, from the first argument that is not an option; empty when none is
// close. "--levle=6" gives "--level", "--initial-strength" "--initial-str".
std::string Suggestion(const CLI::App& app, const std::vector<std::string>& extras) {
  for (const std::string& extra : extras) {
    if (!extra.starts_with("--")) continue;
    const std::string given = extra.substr(2, extra.find('=') - 2);
    std::vector<std::string> names;
    for (const CLI::Option* option : app.get_options()) {
      for (const std::string& name : option->get_lnames()) names.push_back(name);
    }
    const std::string closest = ClosestName(given, names);
    return closest.empty() ? closest : "--" + closest;
  }
  return {};
}

TUsageError NotAnOption(const CLI::App& app) {
  const std::vector<std::string> extras = app.remaining();
  std::string problem = "not an option of this program: " + Joined(extras);
  if (const std::string suggestion = Suggestion(app, extras); !suggestion.empty()) {
    problem += dotacalc::DidYouMean(TLanguage::English, {Quoted(suggestion)});
  }
  return UsageError(problem);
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

bool Given(const CLI::App& app, const char* name) { return app.get_option(name)->count() > 0; }

// --skill and --attribute-bonus (or a link's skill=) read into
// request.skills for the hero of the command line (or of its link),
// checked at the first level computed; the usage error of a skill the hero
// lacks or of a broken rule, after `prefix` when given ("--compare-with: ").
std::optional<TUsageError> WithSkills(TCliRequest& request, const std::string& prefix = {}) {
  auto skills = SkillsOfOptions(heroes::DefaultGameData(), request.hero, request.Levels().first,
                                request.skillTexts, request.attributeBonus);
  if (const std::string* problem = std::get_if<std::string>(&skills)) {
    const char* option = request.skillTexts.empty() ? "--attribute-bonus: " : "--skill: ";
    return UsageError((prefix.empty() ? option : prefix + "skill=: ") + *problem);
  }
  request.skills = std::get<builds::TBuildSkills>(std::move(skills));
  return {};
}

// --target's build into request.target; the usage error of --target
// without --fight, with --compare-with (whose build is then the opponent),
// or of a link that cannot be used.
std::optional<TUsageError> WithTarget(TCliRequest& request) {
  if (!request.targetLink) return {};
  if (!request.fight) return UsageError("--target: goes with --fight");
  if (request.compareWith) {
    return UsageError("--target: not with --compare-with, whose build is the opponent");
  }
  auto target = std::make_shared<TCliRequest>();
  if (const std::string problem = ApplyLink(*request.targetLink, {}, *target); !problem.empty()) {
    return UsageError("--target: " + problem);
  }
  if (std::optional<TUsageError> error = WithSkills(*target, "--target: ")) return error;
  request.target = target;
  return {};
}

// --link read into `request` under what the command line gave, and
// --compare-with's build into request.other; the usage error of a link
// that cannot be used, or of a comparison in a format that takes none. A
// --link that carries the page's baseline (vs=) compares with it as
// --compare-with would, unless --compare-with, --explain or --format=report
// is given: those run this build alone or against their own.
std::optional<TUsageError> WithLinks(const CLI::App& app, TCliRequest& request) {
  if (request.link) {
    const TGivenOptions given{
        Given(app, "--hero"), Given(app, "--item"), Given(app, "--primary"),
        Given(app, "--level") || Given(app, "--levels") || Given(app, "--all-levels"),
        Given(app, "--decimal-separator")};
    if (const std::string problem = ApplyLink(*request.link, given, request); !problem.empty()) {
      return UsageError("--link: " + problem);
    }
  }
  const bool report = Given(app, "--format") && request.format == TOutputFormat::Report;
  std::string comparedLink = "--compare-with: ";
  if (request.link && !request.compareWith && !request.explain && !report) {
    request.compareWith = rows::ReadShareLink(*request.link).baseline;
    comparedLink = "--link: vs=: ";
  }
  if (std::optional<TUsageError> error = WithTarget(request)) return error;
  if (!request.compareWith) return {};
  if (request.explain) return UsageError("--compare-with: not with --explain");
  if (!Given(app, "--format")) request.format = TOutputFormat::Table;
  if (request.format == TOutputFormat::Report) {
    return UsageError("--compare-with: the comparison is a table, csv or json, not a report");
  }
  auto other = std::make_shared<TCliRequest>();
  if (const std::string problem =
          ApplyLink(*request.compareWith, {}, *other, rows::TLinkSide::Baseline);
      !problem.empty()) {
    return UsageError(comparedLink + problem);
  }
  if (std::optional<TUsageError> error = WithSkills(*other, comparedLink)) return error;
  request.other = other;
  return {};
}

}  // namespace

TCommandLineOutcome ParseCommandLine(const std::vector<std::string>& args) {
  TCliRequest request;
  CLI::App app(kDescription, kProgramName);
  app.formatter(std::make_shared<THelpFormatter>());
  app.set_help_flag("-h,--help", "print this help and exit");
  app.footer(kFooter);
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
    return NotAnOption(app);
  } catch (const CLI::ParseError& error) {
    return UsageError(error.what());
  }
  for (int edit = 1; edit <= kHeroInputTextCount; ++edit) {
    const std::string name = BoxOptionName(HeroInputFieldOfEdit(edit));
    request.boxGiven[edit - 1] = app.get_option(name)->count() > 0;
  }
  if (request.hero != nullptr && app.get_option("--primary")->count() == 0) {
    request.primary = request.hero->primary;
  }
  if (std::optional<TUsageError> error = WithLinks(app, request)) return *error;
  if (std::optional<TUsageError> error = WithSkills(request)) return *error;
  if (request.fight && request.explain && request.format != TOutputFormat::Report) {
    return UsageError("--fight: the figures are explained with --format=report only");
  }
  if (request.fight && request.other && request.format != TOutputFormat::Table) {
    return UsageError("--fight: the duel with --compare-with goes with --format=table");
  }
  if (request.explain &&
      (request.format == TOutputFormat::Table || request.format == TOutputFormat::Csv)) {
    return UsageError(
        "--explain: the explanation goes with --format=report or json,"
        " not with table or csv");
  }
  if (Given(app, "--statistics") && request.format == TOutputFormat::Report && !request.explain) {
    return UsageError(
        "--statistics: the report shows its fifteen lines; the statistics go with"
        " --format=table, csv or json, or with --explain");
  }
  return request;
}

}  // namespace dotacalc::cli
