// SPDX-License-Identifier: MIT
// The option table of dotacalc-cli. The box options come from the core's
// field table so that the command line can never drift from the window.
#include "cli/cli_options.h"

#include <CLI/CLI.hpp>

#include <string>

#include "core/decimal_separator.h"
#include "rows/level_and_primary.h"
#include "cli/level_range_text.h"
#include "cli/message_text.h"
#include "cli/output_format.h"

namespace dotacalc::cli {
namespace {

std::string DefaultNote(const std::string& defaultText) {
  return " (default: " + defaultText + ")";
}

// "额外移动速度 %" for a percentage box, so the two boxes under one label
// can be told apart in the help.
std::string BoxDescription(const HeroInputField& field) {
  std::string description = field.caption;
  const std::string option = field.option;
  if (option.ends_with("-pct")) description += " %";
  return description + DefaultNote(field.initialText);
}

void AddBoxOptions(CLI::App& app, TCliRequest& request) {
  for (int edit = 1; edit <= kHeroInputTextCount; ++edit) {
    const HeroInputField& field = HeroInputFieldOfEdit(edit);
    app.add_option(BoxOptionName(field), request.texts.Edit(edit), BoxDescription(field))
        ->option_text("TEXT");
  }
}

// A check whose failure message quotes the refused text:
// the level must be a whole number from 1 to 25, not "26".
CLI::Validator RefusingCheck(bool (*accepts)(const std::string&), std::string rule) {
  return CLI::Validator(
      [accepts, rule](std::string& text) {
        return accepts(text) ? std::string() : rule + ", not " + Quoted(text);
      },
      "");
}

CLI::Option* AddLevelOption(CLI::App& app, TCliRequest& request) {
  return app.add_option_function<std::string>(
         "--level",
         [&request](const std::string& text) { request.level = *rows::LevelFromText(text); },
         "hero level 英雄等级, 1 to 25" + DefaultNote("1"))
      ->option_text("N")
      ->check(RefusingCheck([](const std::string& text) { return rows::LevelFromText(text).has_value(); },
                            "the level must be a whole number from 1 to 25"));
}

CLI::Option* AddLevelsOption(CLI::App& app, TCliRequest& request) {
  const auto problem = [](std::string& text) {
    auto range = ReadLevelRange(text);
    const std::string* reason = std::get_if<std::string>(&range);
    return reason != nullptr ? *reason : std::string();
  };
  return app.add_option_function<std::string>(
             "--levels",
             [&request](const std::string& text) {
               request.levels = std::get<rows::TLevelRange>(ReadLevelRange(text));
             },
             "several levels, one calculation each: A-B for the levels A to B, or N"
             " for N alone, within 1 to 25; not with --level or --all-levels")
      ->option_text("A-B|N")
      ->check(CLI::Validator(problem, ""));
}

CLI::Option* AddAllLevelsOption(CLI::App& app, TCliRequest& request) {
  // A flag takes no value: "--all-levels=0" would otherwise be read as "not given".
  return app
      .add_flag_callback("--all-levels", [&request]() { request.levels = rows::kAllLevels; },
                         "every level from 1 to 25, as --levels=1-25")
      ->disable_flag_override()
      ->option_text(" ");  // the description says what it excludes
}

void AddFormatOption(CLI::App& app, TCliRequest& request) {
  app.add_option_function<std::string>(
         "--format",
         [&request](const std::string& text) { request.format = *FormatFromText(text); },
         "report: the window's reports one after the other (default); table: one"
         " aligned row per level; csv, json: one record per level, always with \".\""
         " as decimal separator")
      ->option_text("report|table|csv|json")
      ->check(RefusingCheck([](const std::string& text) { return FormatFromText(text).has_value(); },
                            "the format must be report, table, csv or json"));
}

// One of --level, --levels and --all-levels at most: each names the levels.
void AddLevelOptions(CLI::App& app, TCliRequest& request) {
  CLI::Option* level = AddLevelOption(app, request);
  CLI::Option* levels = AddLevelsOption(app, request);
  CLI::Option* allLevels = AddAllLevelsOption(app, request);
  levels->excludes(level);
  allLevels->excludes(level);
  allLevels->excludes(levels);
}

void AddPrimaryOption(CLI::App& app, TCliRequest& request) {
  app.add_option_function<std::string>(
         "--primary",
         [&request](const std::string& text) { request.primary = *rows::PrimaryFromText(text); },
         "str 力量, agi 敏捷, int 智力" + DefaultNote("int"))
      ->option_text("str|agi|int")
      ->check(RefusingCheck(
          [](const std::string& text) { return rows::PrimaryFromText(text).has_value(); },
          "the primary attribute must be str, agi or int"));
}

void AddDecimalSeparatorOption(CLI::App& app, TCliRequest& request) {
  app.add_option_function<std::string>(
         "--decimal-separator",
         [&request](const std::string& text) { request.decimalSeparator = text; },
         "one visible character, default the locale's or \".\": the decimal separator"
         " of the real boxes and of the report")
      ->option_text("C")
      ->check(RefusingCheck([](const std::string& text) { return IsSingleUtf8Character(text); },
                            "the decimal separator must be exactly one character"))
      ->check(RefusingCheck(
          [](const std::string& text) { return IsUsableDecimalSeparator(text); },
          "the decimal separator must not be white space or a control character"));
}

}  // namespace

std::string BoxOptionName(const HeroInputField& field) {
  return std::string("--") + field.option;
}

void AddCliOptions(CLI::App& app, TCliRequest& request) {
  app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  AddLevelOptions(app, request);
  AddPrimaryOption(app, request);
  AddFormatOption(app, request);
  AddDecimalSeparatorOption(app, request);
  AddBoxOptions(app, request);
}

}  // namespace dotacalc::cli
