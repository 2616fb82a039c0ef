// SPDX-License-Identifier: MIT
// The fight figures as fields of the tool's table, CSV and JSON: each
// level's figures against --target's build or the plain target joined to
// that level's record, the records themselves left as they are written.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "builds/build.h"
#include "cli/cli_request.h"
#include "core/fight.h"

namespace dotacalc::cli {

// The figures of `build` at each of the request's levels, in level order,
// reals with `separator`; none for a level whose report (or the target's)
// fails.
std::vector<std::optional<TFightFigures>> FightFiguresOfLevels(const TCliRequest& request,
                                                               const builds::TBuild& build,
                                                               std::string_view separator);

// `table` (TableText's, one line a level after its heading) with a column
// a figure, headed by its label, right-aligned, and last the build's cost
// `buildCost` (物品总价); "" where a level has none.
std::string WithFightColumns(const std::string& table,
                             const std::vector<std::optional<TFightFigures>>& figures,
                             int64_t buildCost);

// `csv` (CsvText's, each record ending in "\r\n") with a field a figure, its key in the header,
// `fight_target` ("plain" or the target's link) and last `build_cost`;
// empty where a level has none.
std::string WithFightCsv(const std::string& csv,
                         const std::vector<std::optional<TFightFigures>>& figures,
                         std::string_view target, int64_t buildCost);

// `json` (JsonText's, one object a line) with a "fight" object in each
// level's: "target" ("plain" or the target's link), a key a figure, a
// number, "∞" for one without end, null where not computed, and last
// "build_cost"; null for a level that has no figures.
std::string WithFightJson(const std::string& json,
                          const std::vector<std::optional<TFightFigures>>& figures,
                          std::string_view target, int64_t buildCost);

}  // namespace dotacalc::cli
