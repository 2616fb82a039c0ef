// SPDX-License-Identifier: MIT
// The build a command line describes (its hero, items, level, primary
// attribute and the boxes it gave), and what the report cannot show about
// its picks, in the tool's English.
#pragma once

#include <string>
#include <vector>

#include "builds/build.h"
#include "cli/cli_request.h"

namespace dotacalc::cli {

// The build of `request` on the shipped data set: its hero, its items, its
// level and primary attribute, and each box the command line gave as typed
// (boxGiven), so that it wins over the picks whatever the order of the
// options. --hero=pudge --bonus-str=5 gives Pudge with box 14 typed "5".
builds::TBuild BuildOfRequest(const TCliRequest& request);

// One sentence per note of the build's hero and of each of its items with
// one (once an item, in slot order), named in English and Chinese: "Axe
// (斧王): Not in the report: base hit-point regeneration 2 (the report
// counts 0.25)."; then one per learned skill's effect no box is fed:
// "Enrage: not in the report: ..." with the table's note, "Flesh Heap: 4.5
// to bonus-str not in the report: the box holds whole numbers only"; then,
// with at least one item, the gold the items cost: "Build cost (物品总价):
// 2575 gold." for Bracer and Yasha.
std::vector<std::string> BuildNotes(const builds::TBuild& build);

}  // namespace dotacalc::cli
