// The option table of dotacalc-cli. The box options come from the core's
// field table so that the command line can never drift from the window.
#include "cli/cli_options.h"

#include <CLI/CLI.hpp>

#include <string>

#include "core/decimal_separator.h"
#include "cli/level_and_primary.h"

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
        return accepts(text) ? std::string() : rule + ", not \"" + text + "\"";
      },
      "");
}

void AddLevelOption(CLI::App& app, TCliRequest& request) {
  app.add_option_function<std::string>(
         "--level",
         [&request](const std::string& text) { request.level = *LevelFromText(text); },
         "英雄等级, hero level, a whole number from 1 to 25" + DefaultNote("1"))
      ->option_text("N")
      ->check(RefusingCheck([](const std::string& text) { return LevelFromText(text).has_value(); },
                            "the level must be a whole number from 1 to 25"));
}

void AddPrimaryOption(CLI::App& app, TCliRequest& request) {
  app.add_option_function<std::string>(
         "--primary",
         [&request](const std::string& text) { request.primary = *PrimaryFromText(text); },
         "英雄属性, primary attribute: str (力量), agi (敏捷) or int (智力)" + DefaultNote("int"))
      ->option_text("str|agi|int")
      ->check(RefusingCheck(
          [](const std::string& text) { return PrimaryFromText(text).has_value(); },
          "the primary attribute must be str, agi or int"));
}

void AddDecimalSeparatorOption(CLI::App& app, TCliRequest& request) {
  app.add_option_function<std::string>(
         "--decimal-separator",
         [&request](const std::string& text) { request.decimalSeparator = text; },
         "the decimal separator of the real boxes and of the report, one character"
         " (default: the locale's, or \".\")")
      ->option_text("C")
      ->check(RefusingCheck([](const std::string& text) { return IsSingleUtf8Character(text); },
                            "the decimal separator must be exactly one character"));
}

}  // namespace

std::string BoxOptionName(const HeroInputField& field) {
  return std::string("--") + field.option;
}

void AddCliOptions(CLI::App& app, TCliRequest& request) {
  app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  AddLevelOption(app, request);
  AddPrimaryOption(app, request);
  AddDecimalSeparatorOption(app, request);
  AddBoxOptions(app, request);
}

}  // namespace dotacalc::cli
