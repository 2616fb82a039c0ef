// SPDX-License-Identifier: MIT
// What one run of dotacalc-cli is asked to compute: the 28 box texts, the
// hero and items picked, the level or levels, the primary attribute, the
// output format and, when given, the decimal separator; or a listing of the
// game's heroes or items.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "builds/build_skills.h"
#include "cli/output_format.h"
#include "core/hero_inputs.h"
#include "heroes/box_texts.h"
#include "heroes/game_data.h"
#include "rows/level_range.h"
#include "rows/level_rows.h"

namespace dotacalc::cli {

// The library's tables that --list-heroes, --list-items and --list-skills print.
enum class TLibraryListing { Heroes, Items, Skills };

struct TCliRequest {
  THeroInputTexts texts = InitialHeroInputTexts();
  // boxGiven[n - 1] is true when box n's text came from the command line;
  // the others hold the window's initial texts.
  std::array<bool, kHeroInputTextCount> boxGiven{};
  // Set by --hero: its texts go into the hero boxes the command line left
  // alone, and its primary attribute into `primary` unless --primary is given.
  const heroes::Hero* hero = nullptr;
  // Set by --item, in command-line order: their sums go into the bonus boxes
  // the command line left alone.
  std::vector<heroes::ItemChoice> items;
  // Set by --skill, in command-line order, and --attribute-bonus (-1 when
  // not given); read after the parse into `skills`, the hero's learned
  // skills, whose bonuses add to the items' in the boxes left alone.
  std::vector<std::string> skillTexts;
  int32_t attributeBonus = -1;
  builds::TBuildSkills skills;
  int32_t level = kMinLevel;
  // Set by --levels or --all-levels; without them the one level above.
  std::optional<rows::TLevelRange> levels;
  PrimaryAttribute primary = PrimaryAttribute::Intelligence;
  TOutputFormat format = TOutputFormat::Report;
  // Empty when --decimal-separator was not given: the locale decides then.
  std::optional<std::string> decimalSeparator;
  // Set by --list-heroes or --list-items: that table is printed instead of
  // any calculation.
  std::optional<TLibraryListing> listing;
  // Set by --list-skills=HERO: the hero whose skills are listed; every
  // hero's without it.
  const heroes::Hero* listingHero = nullptr;
  // Set by --explain: each report is followed by the explanation of its
  // values, and each JSON object carries it.
  bool explain = false;
  // Set by --statistics: the columns of the table, CSV, JSON and
  // comparison, the default ones and the statistics asked for after them,
  // which the explanation explains too.
  rows::TValueColumns columns = rows::DefaultColumns();
  // The texts of --link and --compare-with as given: share links of the
  // page or their fragments. --link's build is read into this request by
  // the parse; --compare-with's is `other`.
  std::optional<std::string> link;
  std::optional<std::string> compareWith;
  // --compare-with's build: computed at this request's levels and compared
  // value by value.
  std::shared_ptr<const TCliRequest> other;
  // Set by --fight: each report is followed by its fight figures, against
  // --target's build (`target`, at its own level) or the plain target; with
  // --compare-with, the duel with that build.
  bool fight = false;
  std::optional<std::string> targetLink;
  std::shared_ptr<const TCliRequest> target;

  // The levels to compute: --levels or --all-levels when given, else --level alone.
  rows::TLevelRange Levels() const { return levels.value_or(rows::TLevelRange{level, level}); }
};

}  // namespace dotacalc::cli
