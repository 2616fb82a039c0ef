// SPDX-License-Identifier: MIT
// The page's share links in the tool: --link starts from a link's build,
// --compare-with computes a link's build beside this one.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "cli/cli_request.h"
#include "rows/share_link.h"

namespace dotacalc::cli {

// Which of what a link sets the command line gave itself (boxes are in
// request.boxGiven): those win over the link.
struct TGivenOptions {
  bool hero = false;
  bool items = false;
  bool primary = false;
  bool levels = false;
  bool separator = false;
};

// Reads `link` (a share link of the page or its fragment) into `request`
// for what `given` and request.boxGiven leave alone: its hero, its items,
// its boxes (which then count as given, so the hero and items do not cover
// them), its primary attribute (else its hero's), its level and its
// separator. Returns why the link cannot be used, or "": a part the page
// would ignore, an unknown hero or item, or too many items.
// "level=6&hero=pudge&item=yasha" on the default request sets level 6, Pudge,
// strength and Yasha; "level=30" gives "\"level=30\": the level must be a
// whole number from 1 to 25". A link read as a baseline (`side`) cannot
// carry one of its own: "vs=level%3D2" gives "\"vs=level%3D2\": a baseline
// cannot hold a baseline".
std::string ApplyLink(std::string_view link, const TGivenOptions& given, TCliRequest& request,
                      rows::TLinkSide side = rows::TLinkSide::Build);

}  // namespace dotacalc::cli
