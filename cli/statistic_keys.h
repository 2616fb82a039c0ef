// SPDX-License-Identifier: MIT
// The keys --statistics takes: a list of the registry's statistic keys,
// read into the columns of the table, CSV, JSON and comparison, or refused
// with the closest key.
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "rows/level_rows.h"

namespace dotacalc::cli {

// The keys of `list`, split at each ",": "armor_total,str" gives
// {"armor_total", "str"}; "" gives {""}.
std::vector<std::string> StatisticKeysOfList(std::string_view list);

// The registry's keys that no column shows by default, joined by ", ":
// "armor_total".
std::string KeysBeyondDefaultColumns();

// The default columns and after them the statistics the lists name
// (StatisticKeysOfList each), in registry order, or why a key names none:
// {"armor_total"} gives the twenty columns and armor_total; {"armr_total"}
// gives "\"armr_total\" is not the key of a statistic (did you mean
// \"armor_total\"?)". A key of a default column adds nothing.
std::variant<rows::TValueColumns, std::string> ColumnsOfStatisticLists(
    const std::vector<std::string>& lists);

}  // namespace dotacalc::cli
