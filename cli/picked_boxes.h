// SPDX-License-Identifier: MIT
// What the hero and the items picked with --hero and --item put in the
// boxes, written with the separator in force, and what the report cannot
// show about them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "cli/cli_request.h"
#include "heroes/box_texts.h"

namespace dotacalc::cli {

struct TPickedBoxes {
  // The hero's boxes (with a hero) and then every bonus box (with an item),
  // whether or not the command line gave them too.
  std::vector<heroes::BoxText> boxes;
  // One sentence per note of the hero and of each item with one (once an
  // item, in slot order), named in English and Chinese: "Axe (斧王): Not in
  // the report: base hit-point regeneration 2 (the report counts 0.25)."
  std::vector<std::string> notes;
};

// The boxes and notes of `request`'s hero and items, reals written with
// `separator`; Power Treads without an attribute takes request.primary.
// Nothing for a request without either. --hero=pudge --item=yasha gives
// Pudge's twelve boxes, then the fifteen bonus boxes with Edit15 "16",
// Edit22 "10", Edit24 "15" and "0" elsewhere; no notes.
TPickedBoxes PickedBoxes(const TCliRequest& request, std::string_view separator);

// `texts` with each of `boxes` written in, except those the command line
// gave (`boxGiven`), which win whatever the order of the options.
THeroInputTexts WithPickedBoxes(THeroInputTexts texts, const std::vector<heroes::BoxText>& boxes,
                                const std::array<bool, kHeroInputTextCount>& boxGiven);

}  // namespace dotacalc::cli
