// SPDX-License-Identifier: MIT
// What --list-skills[=HERO] prints: the skills that add to the heroes'
// statistics, every hero's or one hero's, in each of the tool's formats.
#pragma once

#include <string>
#include <string_view>

#include "cli/listing_records.h"
#include "cli/output_format.h"
#include "heroes/game_data.h"

namespace dotacalc::cli {

// One record per effect of each ability of `hero` (of every hero without
// one, Attribute Bonus once as "base"), in the table's order: hero, key,
// name_en, short_name (what --skill takes), slot, max_level, hero_levels (a
// list), box (the box's option name, "bonus-armor", or the fight column,
// "crit_chance"), values (a list, "." in reals), counts, kind, stack_group,
// max_stacks (a list), fed ("yes", or "no" for a value no box holds),
// notes. Dragon Blood's armour record is "dragon_knight",
// "dragon_knight_dragon_blood", "Dragon Blood", "dragon_blood", "basic", 4,
// {"1", "3", "5", "7"}, "bonus-armor", {"3", "6", "9", "12"}, "level",
// "passive", "", {}, "yes", "".
TListingRecords SkillRecords(const heroes::TGameData& data, const heroes::Hero* hero);

// The listing in `format`, every line ending in "\n" (CRLF for CSV):
// - report: a title line, then per ability a line of its short name, key,
//   English name, slot and the hero levels its levels open at, and one
//   indented line per effect: "bonus-armor 3 6 9 12 (passive)";
// - table: a heading row and one aligned row per effect;
// - csv, json: SkillRecords, with "." in their numbers.
// The report and the table write reals with `separator`.
std::string SkillListingText(const heroes::TGameData& data, const heroes::Hero* hero,
                             TOutputFormat format, std::string_view separator);

}  // namespace dotacalc::cli
