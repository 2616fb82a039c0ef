// SPDX-License-Identifier: MIT
// A build written to and read from the page's share link, through the rows
// library's one reader and writer (ReadShareLink, ShareLinkFragment) and the
// names it finds in the game data (ReadLinkNames).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "builds/build.h"
#include "rows/share_link.h"

namespace dotacalc::builds {

// The build `link` describes once its names are read (ReadLinkNames on
// `data`), over a build of nothing picked: its hero and items, its level
// (else kMinLevel), its primary attribute (else its hero's, else
// `initialPrimary`), its boxes as typed, and its skills (skill=, as the
// tool's --skill writes them; those the hero lacks, and all of them when
// together they break a skill-point rule, left out). "level=6&hero=pudge&item=yasha
// &bonus-str=5" gives Pudge, Yasha, level 6, strength and box 14 typed "5".
TBuild BuildOfLink(const rows::TShareLink& link, const heroes::TGameData& data,
                   PrimaryAttribute initialPrimary);

// The fragment, without "#", of `build` with its reals in `separator` and
// `baseline` (a pinned build's fragment) as vs=, as ShareLinkFragment writes
// it: a box is written where its text differs from what the picks give it.
// Level 6, agility, Pudge, Bracer and box 14 typed "5":
// "level=6&primary=agi&hero=pudge&item=bracer&bonus-str=5".
std::string BuildLinkFragment(const TBuild& build, std::string_view separator,
                              const std::optional<std::string>& baseline = std::nullopt);

// Reads a share link (or its fragment) into its build on `data`: the link's
// parts and names read, then BuildOfLink. The ignored parts stay in `link`
// for a notice, the skill= parts left out among them.
// BuildLinkFragment(ReadBuildLink(f, ...)) reads back to the same boxes,
// level, primary attribute and skills.
TBuild ReadBuildLink(std::string_view text, const heroes::TGameData& data,
                     PrimaryAttribute initialPrimary, rows::TShareLink& link);

}  // namespace dotacalc::builds
