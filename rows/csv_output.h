// SPDX-License-Identifier: MIT
// The rows of a level range as CSV (RFC 4180) for spreadsheets and scripts.
#pragma once

#include <string>
#include <vector>

#include "rows/level_rows.h"

namespace dotacalc::rows {

// A header row of the columns' English names and a last column "error",
// then one record per level; every line ends in CRLF, and a field that holds
// a comma, a double quote or a line break is quoted with its quotes doubled.
// A failed level's missing fields are empty and its "error" field is
// "true"; a complete level's is "false". The values are written as given:
// the caller has put "." in them. The default hero at level 1 gives the
// record "1,15,0,17,0,22,0,44,56,0,435,286,1.38,0,7.6,1.28,295,0.7,0.89,25.0,false".
std::string CsvText(const std::vector<TLevelRow>& rows,
                    const TValueColumns& columns = DefaultColumns());

// One record with its CRLF, a field quoted (its quotes doubled) when it
// holds a comma, a double quote or a line break: {"a", "b,c"} gives
// "a,\"b,c\"\r\n". For other tables that are written as CSV too.
std::string CsvRecord(const std::vector<std::string>& fields);

}  // namespace dotacalc::rows
