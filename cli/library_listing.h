// SPDX-License-Identifier: MIT
// What --list-heroes, --list-items and --list-skills print: the heroes
// library's heroes, items or skills in each of the tool's formats.
#pragma once

#include <string>
#include <string_view>

#include "cli/cli_request.h"
#include "cli/output_format.h"

namespace dotacalc::cli {

// The listing of `listing` in `format`, every line ending in "\n" (CRLF
// for CSV):
// - report: a title line, then per hero (item) a line of its key, English
//   and Chinese names and primary attribute (cost), aligned by display
//   width, and indented lines for its other names (bonuses and stacking)
//   and its note;
// - table: a heading row and one aligned row per hero (item), the bonuses
//   as one column;
// - csv, json: the records of listing_records.h, with "." in their numbers.
// The report and the table write reals with `separator`: Ring of
// Basilius's bonuses read "bonus-armor +3, bonus-mp-regen +0,65" under ",".
// The skills' listing is skill_listing.h's, of `skillsOf` alone when given.
std::string LibraryListingText(TLibraryListing listing, TOutputFormat format,
                               std::string_view separator, const heroes::Hero* skillsOf = nullptr);

}  // namespace dotacalc::cli
