// SPDX-License-Identifier: MIT
// The rows of a level range as JSON: an array with one object per level,
// keyed by the columns' English names, numbers written with the report's
// own digits.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "rows/level_rows.h"

namespace dotacalc::rows {

// True when `text` is a number by JSON's grammar: "-0.13", "1E15" and
// "0.999E-205" are; "INF", "NAN", "1.", ".5", "+1" and "" are not.
bool IsJsonNumber(std::string_view text);

// "[", one line per level, "]": each object holds every column, a value
// that is a JSON number written as it stands (no reformatting, so "25.0"
// stays 25.0 and "1E15" stays 1E15), any other value text as a JSON string,
// a value a failed level lacks as null, and "error": true or false last.
// The values are written as given: the caller has put "." in them. The
// default hero at level 1 gives {"level": 1, "str": 15, ..., "error": false}.
// The keys are the rows' columns' (DefaultColumns unless asked).
std::string JsonText(const std::vector<TLevelRow>& rows,
                     const TValueColumns& columns = DefaultColumns());

// The same objects, each with "explanation": explanations[i] before
// "error"; every element is a JSON text as it stands (ExplanationJson's).
// `explanations` has one element per row.
std::string JsonText(const std::vector<TLevelRow>& rows,
                     const std::vector<std::string>& explanations,
                     const TValueColumns& columns = DefaultColumns());

// The same objects for a build picked with items, each with "build_cost":
// the gold its items cost, after the explanation when `explanations` is
// given, before "error": {"level": 1, ..., "build_cost": 2575, "error": false}.
std::string JsonTextOfBuild(const std::vector<TLevelRow>& rows, int64_t buildCost,
                            const std::vector<std::string>* explanations = nullptr,
                            const TValueColumns& columns = DefaultColumns());

}  // namespace dotacalc::rows
