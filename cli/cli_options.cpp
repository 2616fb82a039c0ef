// SPDX-License-Identifier: MIT
// The option table of dotacalc-cli. The box options come from the core's
// field table so that the command line can never drift from the window.
#include "cli/cli_options.h"

#include <CLI/CLI.hpp>

#include <string>
#include <variant>
#include <vector>

#include "cli/game_names.h"
#include "cli/level_range_text.h"
#include "cli/message_text.h"
#include "cli/output_format.h"
#include "cli/statistic_keys.h"
#include "core/decimal_separator.h"
#include "rows/level_and_primary.h"

namespace dotacalc::cli {
namespace {

std::string DefaultNote(const std::string& defaultText) {
  // Appended to a help text: "1" gives " (default: 1)".
  return " (default: " + defaultText + ")";
}

// "额外移动速度 %" for a percentage box, so the two boxes under one label
// can be told apart in the help.
std::string BoxDescription(const HeroInputField& field) {
  std::string description = field.caption;
  const std::string option = field.option;
  // Only an option name ending in "-pct" marks the percentage box of a pair that shares a caption.
  if (option.ends_with("-pct")) description += " %";
  return description + DefaultNote(field.initialText);
}

void AddBoxOptions(CLI::App& app, TCliRequest& request) {
  // Edits are numbered from 1 through kHeroInputTextCount. Each box option writes straight into
  // the request's text for its edit, so a box not given keeps the text already there.
  for (int edit = 1; edit <= kHeroInputTextCount; ++edit) {
    const HeroInputField& field = HeroInputFieldOfEdit(edit);
    app.add_option(BoxOptionName(field), request.texts.Edit(edit), BoxDescription(field))
        ->option_text("TEXT");
  }
}

// A check whose failure message quotes the refused text:
// the level must be a whole number from 1 to 25, not "26".
CLI::Validator RefusingCheck(bool (*accepts)(const std::string&), std::string rule) {
  // CLI11 takes an empty return as acceptance and any other text as the failure message. The empty
  // second argument gives the validator no description of its own.
  return CLI::Validator(
      [accepts, rule](std::string& text) {
        // For the level text "26" this returns the rule, ", not " and Quoted("26").
        return accepts(text) ? std::string() : rule + ", not " + Quoted(text);
      },
      "");
}

CLI::Option* AddLevelOption(CLI::App& app, TCliRequest& request) {
  // The callback dereferences LevelFromText without testing it, because CLI11 runs the option's
  // check before its callback, so only accepted texts reach it.
  return app
      .add_option_function<std::string>(
          "--level",
          [&request](const std::string& text) { request.level = *rows::LevelFromText(text); },
          "hero level 英雄等级, 1 to 25" + DefaultNote("1"))
      ->option_text("N")
      ->check(RefusingCheck(
          [](const std::string& text) { return rows::LevelFromText(text).has_value(); },
          "the level must be a whole number from 1 to 25"));
}

CLI::Option* AddLevelsOption(CLI::App& app, TCliRequest& request) {
  const auto problem = [](std::string& text) {
    // ReadLevelRange gives either a range or a reason; the check returns the reason, or "" for a
    // range.
    auto range = ReadLevelRange(text);
    const std::string* reason = std::get_if<std::string>(&range);
    return reason != nullptr ? *reason : std::string();
  };
  return app
      .add_option_function<std::string>(
          "--levels",
          [&request](const std::string& text) {
            // std::get would throw on a reason, but the check has already refused every text that
            // yields one.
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
      .add_flag_callback(
          "--all-levels", [&request]() { request.levels = rows::kAllLevels; },
          "every level from 1 to 25, as --levels=1-25")
      ->disable_flag_override()
      ->option_text(" ");  // the description says what it excludes
}

void AddFormatOption(CLI::App& app, TCliRequest& request) {
  // The dereference relies on the check below having accepted the text before the callback runs.
  app.add_option_function<std::string>(
         "--format",
         [&request](const std::string& text) { request.format = *FormatFromText(text); },
         "report: the window's reports one after the other (default); table: one"
         " aligned row per level; csv, json: one record per level, always with \".\""
         " as decimal separator")
      ->option_text("report|table|csv|json")
      ->check(
          RefusingCheck([](const std::string& text) { return FormatFromText(text).has_value(); },
                        "the format must be report, table, csv or json"));
}

// One of --level, --levels and --all-levels at most: each names the levels.
void AddLevelOptions(CLI::App& app, TCliRequest& request) {
  CLI::Option* level = AddLevelOption(app, request);
  CLI::Option* levels = AddLevelsOption(app, request);
  CLI::Option* allLevels = AddAllLevelsOption(app, request);
  // One excludes call per pair covers all three combinations of the level options.
  levels->excludes(level);
  allLevels->excludes(level);
  allLevels->excludes(levels);
}

void AddPrimaryOption(CLI::App& app, TCliRequest& request) {
  // Stored as the primary as soon as it parses; the hero's own primary attribute is applied after
  // the parse and does not override a given --primary.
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
  // The text is stored as given. When its checks fail, the message of a refused check is reported,
  // so a two-character text fails with the one-character rule.
  app.add_option_function<std::string>(
         "--decimal-separator",
         [&request](const std::string& text) { request.decimalSeparator = text; },
         "one visible character, default the locale's or \".\": the decimal separator"
         " of the real boxes and of the report")
      ->option_text("C")
      ->check(RefusingCheck([](const std::string& text) { return IsSingleUtf8Character(text); },
                            "the decimal separator must be exactly one character"))
      ->check(
          RefusingCheck([](const std::string& text) { return IsUsableDecimalSeparator(text); },
                        "the decimal separator must not be white space or a control character"));
}

// A check whose failure message is the refusal of a name look-up, such as
// HeroNamed: "no hero is named \"pudeg\" (did you mean \"pudge\"?)".
template <typename Found>
CLI::Validator NameCheck(std::variant<Found, std::string> (*lookUp)(std::string_view)) {
  // The lookup runs in this check and again in the option's callback; the check keeps only the
  // refusal text.
  return CLI::Validator(
      [lookUp](std::string& name) {
        const std::variant<Found, std::string> found = lookUp(name);
        const std::string* problem = std::get_if<std::string>(&found);
        return problem != nullptr ? *problem : std::string();
      },
      "");
}

// --hero=NAME: request.hero, any spelling of any hero; "--hero=pudeg"
// fails the parse with "--hero: no hero is named ..." and the closest names.
void AddHeroOption(CLI::App& app, TCliRequest& request) {
  app.add_option_function<std::string>(
         "--hero",
         [&request](const std::string& name) {
           // std::get assumes NameCheck has already accepted this name, so the variant holds a
           // hero.
           request.hero = std::get<const heroes::Hero*>(HeroNamed(name));
         },
         "a hero of the game by its key, English or Chinese name (see"
         " --list-heroes): fills the hero boxes and, unless --primary is given,"
         " the primary attribute")
      ->option_text("NAME")
      ->check(NameCheck(&HeroNamed));
}

// --item=NAME: request.items, every --item in command-line order, one name
// each; a seventh, or a name that finds no item, fails the parse.
void AddItemOption(CLI::App& app, TCliRequest& request) {
  // TakeAll hands the callback every --item value at once, so it can count them; the check still
  // runs on each name alone.
  app.add_option_function<std::vector<std::string>>(
         "--item",
         [&request](const std::vector<std::string>& names) {
           // TooManyItems returns "" when the count is allowed. Throwing a ValidationError from
           // the callback fails the parse with its message.
           if (const std::string problem = TooManyItems(names.size()); !problem.empty()) {
             throw CLI::ValidationError("--item", problem);
           }
           // Cleared first so the request holds exactly the names given, in command-line order,
           // replacing any items it held before.
           request.items.clear();
           for (const std::string& name : names) {
             request.items.push_back(std::get<heroes::ItemChoice>(ItemNamed(name)));
           }
         },
         "an item of the game by its key, English or Chinese name (see"
         " --list-items), up to six times: fills the bonus boxes with the sums of"
         " the items' bonuses under the game's stacking rules; power_treads:str,"
         " :agi or :int sets the attribute of Power Treads (default the primary"
         " attribute)")
      ->option_text("NAME")
      ->expected(1)
      ->allow_extra_args(false)
      ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll)
      ->check(NameCheck(&ItemNamed));
}

// --skill=NAME:LEVEL|on|stacks=N (repeated) and --attribute-bonus=N: their
// texts in request.skillTexts and request.attributeBonus, read against the
// hero after the parse.
void AddSkillOptions(CLI::App& app, TCliRequest& request) {
  // The texts are stored unread, and TakeAll keeps every --skill instead of the last. They can
  // only be read against a hero once the whole parse is known.
  app.add_option_function<std::vector<std::string>>(
         "--skill",
         [&request](const std::vector<std::string>& texts) { request.skillTexts = texts; },
         "a skill of the hero (see --list-skills) by its key, English name or short"
         " name: NAME:LEVEL learns it to that level, NAME:on switches an active or"
         " conditional one on, NAME:stacks=N counts its stacks; repeated, under the"
         " skill-point rules (basic level n from hero level 2n-1, ultimate at 6, 11,"
         " 16, one point per level); its bonuses add to the items' in the bonus"
         " boxes (dragon_blood:4)")
      ->option_text("NAME:VALUE")
      ->expected(1)
      ->allow_extra_args(false)
      ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
  // CLI::Range(0, 10) refuses a value such as 11 or -1 before the callback stores it.
  app.add_option_function<int32_t>(
         "--attribute-bonus", [&request](int32_t level) { request.attributeBonus = level; },
         "the level of the hero's Attribute Bonus, 0 to 10 (level n from hero level"
         " 2n-1): +2 to each bonus attribute box a level")
      ->option_text("N")
      ->check(CLI::Range(0, 10));
}

// --explain: request.explain, for the report and JSON formats.
void AddExplainFlag(CLI::App& app, TCliRequest& request) {
  // disable_flag_override refuses a value such as "--explain=0", so the flag can only switch
  // explain on.
  app.add_flag_callback(
         "--explain", [&request]() { request.explain = true; },
         "after each report, the steps of each of its values: operands,"
         " results and roundings, down to the line's text; with"
         " --format=json in each level's object; not with table or csv")
      ->disable_flag_override()
      ->option_text(" ");
}

// --statistics=KEY[,KEY...]: request.columns, the default columns and
// after them the statistics named, in registry order; every --statistics
// given counts, and a key of no statistic fails the parse with the closest
// key. --statistics=armor_total adds the armour total.
void AddStatisticsOption(CLI::App& app, TCliRequest& request) {
  // Each --statistics value is one comma-separated list; TakeAll passes all of them to the
  // callback, which reads them together.
  app.add_option_function<std::vector<std::string>>(
         "--statistics",
         [&request](const std::vector<std::string>& lists) {
           // std::get relies on every list having passed the check, so the combined read yields
           // columns.
           request.columns = std::get<rows::TValueColumns>(ColumnsOfStatisticLists(lists));
         },
         "add the statistics of these keys after the default columns of the"
         " table, csv, json and comparison, and explain them with --explain;"
         " the keys beyond the default columns: " +
             KeysBeyondDefaultColumns())
      ->option_text("KEY[,KEY...]")
      ->expected(1)
      ->allow_extra_args(false)
      ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll)
      ->check(CLI::Validator(
          [](std::string& list) {
            // Each list is read alone, so an unknown key fails the parse with its own message
            // before the lists are combined.
            const std::variant<rows::TValueColumns, std::string> columns =
                ColumnsOfStatisticLists({list});
            const std::string* problem = std::get_if<std::string>(&columns);
            return problem != nullptr ? *problem : std::string();
          },
          ""));
}

// --link and --compare-with: their texts, read after the parse.
void AddLinkOptions(CLI::App& app, TCliRequest& request) {
  // Only the text is kept here; the link is read after the parse, so that options given on the
  // command line can win over it.
  app.add_option_function<std::string>(
         "--link", [&request](const std::string& text) { request.link = text; },
         "start from the build of a share link of the page (or its fragment,"
         " \"level=6&hero=pudge&item=yasha\"); every other option given wins over it;"
         " a link with the page's baseline (vs=) compares with it as --compare-with does")
      ->option_text("LINK");
  app.add_option_function<std::string>(
         "--compare-with", [&request](const std::string& text) { request.compareWith = text; },
         "compare with the build of a share link, at this build's levels: each value"
         " in both builds and this minus the other, exactly; --format=table (default),"
         " csv or json")
      ->option_text("LINK");
}

// --fight and --target: the fight figures after each report, against the
// target's build.
void AddFightOptions(CLI::App& app, TCliRequest& request) {
  // Only sets the flag; the fight figures and their target are worked out after the parse.
  app.add_flag_callback(
         "--fight", [&request]() { request.fight = true; },
         "after each report, what the build does in a fight (\"战斗:\"):"
         " attacks_per_second, average_hit, physical_ehp, magical_ehp, crit_factor,"
         " hit_on_target, proc_damage, damage_per_second, lifesteal_per_second,"
         " hits_to_kill, time_to_kill and last build_cost, the items' and the skills'"
         " effects counted, against --target or a plain target (0 armour,"
         " 0 evasion, no block, 25% magic resistance, no regeneration); with"
         " --compare-with, the duel both ways; with --explain, each figure's steps")
      ->disable_flag_override()
      ->option_text(" ");
  // Kept as text like --link and read after the parse as the opponent's build.
  app.add_option_function<std::string>(
         "--target", [&request](const std::string& text) { request.targetLink = text; },
         "with --fight: the opponent, the build of a share link (or its fragment,"
         " \"hero=axe&item=butterfly&level=16\") at its own level; the figures are"
         " taken against it and the duel runs both ways")
      ->option_text("LINK");
}

// The three listing options, --list-heroes, --list-items and
// --list-skills[=HERO], which exclude each other.
struct TListingFlags {
  // Each pointer refers to an option owned by the app it was added to.
  CLI::Option* heroes;
  CLI::Option* items;
  CLI::Option* skills;
};

// Adds the two flags, each setting request.listing, and returns them.
TListingFlags AddListingFlags(CLI::App& app, TCliRequest& request) {
  // The two plain listing flags and --list-skills each set request.listing; the three are returned
  // so ExcludeFromListings can skip them.
  CLI::Option* heroes = app.add_flag_callback(
      "--list-heroes", [&request]() { request.listing = TLibraryListing::Heroes; },
      "print the game's heroes (key, names, primary attribute, notes) in the"
      " --format asked for, and exit");
  CLI::Option* items = app.add_flag_callback(
      "--list-items", [&request]() { request.listing = TLibraryListing::Items; },
      "print the game's items (key, names, cost, bonuses, stacking, notes) in"
      " the --format asked for, and exit");
  // Both flags refuse a value such as "=0" and show a blank value text in the help.
  for (CLI::Option* flag : {heroes, items}) flag->disable_flag_override()->option_text(" ");
  // --list-skills takes zero or one value, so it is an option with expected(0, 1) instead of a
  // flag.
  CLI::Option* skills =
      app.add_option_function<std::vector<std::string>>(
             "--list-skills",
             [&request](const std::vector<std::string>& names) {
               request.listing = TLibraryListing::Skills;
               // Reset before the value is read, so "--list-skills" with no value, or with an
               // empty one, lists every hero's skills.
               request.listingHero = nullptr;
               if (!names.empty() && !names[0].empty()) {
                 const auto hero = HeroNamed(names[0]);
                 if (const std::string* problem = std::get_if<std::string>(&hero)) {
                   // The hero name is checked inside the callback, so a name that finds nothing
                   // fails the parse with HeroNamed's message.
                   throw CLI::ValidationError("--list-skills", *problem);
                 }
                 request.listingHero = std::get<const heroes::Hero*>(hero);
               }
             },
             "print the skills that add to a hero's statistics (every hero's, or HERO's:"
             " key, name, levels, the box or fight column, values per level, kind) in"
             " the --format asked for, and exit")
          ->option_text("[HERO]")
          ->expected(0, 1)
          ->allow_extra_args(false);
  // The listings exclude one another here; their exclusion of every other option comes later, in
  // ExcludeFromListings.
  heroes->excludes(items);
  skills->excludes(heroes);
  skills->excludes(items);
  return {heroes, items, skills};
}

// A listing prints the library alone: every option of `app` but the three
// listings, --format, --decimal-separator, --help and --version excludes them.
void ExcludeFromListings(CLI::App& app, const TListingFlags& flags) {
  // Walks every option added so far, so it must run after all other options are added, as
  // AddCliOptions does last.
  for (CLI::Option* option : app.get_options()) {
    if (option == flags.heroes || option == flags.items || option == flags.skills) continue;
    bool kept = false;
    // check_lname compares the long name without its dashes. Options with these names may appear
    // beside a listing.
    for (const char* name : {"format", "decimal-separator", "help", "version"}) {
      kept = kept || option->check_lname(name);
    }
    if (kept) continue;
    flags.heroes->excludes(option);
    flags.items->excludes(option);
    flags.skills->excludes(option);
  }
}

}  // namespace

// A field whose option is "bonus-str" gives "--bonus-str".
std::string BoxOptionName(const HeroInputField& field) { return std::string("--") + field.option; }

void AddCliOptions(CLI::App& app, TCliRequest& request) {
  // option_defaults only affects options created after it, so it is set first. The options that
  // need every value (--item, --skill, --statistics) switch to TakeAll.
  app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  AddLevelOptions(app, request);
  AddPrimaryOption(app, request);
  AddFormatOption(app, request);
  AddDecimalSeparatorOption(app, request);
  AddHeroOption(app, request);
  AddItemOption(app, request);
  AddSkillOptions(app, request);
  AddExplainFlag(app, request);
  AddStatisticsOption(app, request);
  AddLinkOptions(app, request);
  AddFightOptions(app, request);
  // The listing flags are kept so they can be exempted when every other option is made to exclude
  // them.
  const TListingFlags listings = AddListingFlags(app, request);
  AddBoxOptions(app, request);
  // Called last, after the box options, so the box options also exclude the listings.
  ExcludeFromListings(app, listings);
}

}  // namespace dotacalc::cli
