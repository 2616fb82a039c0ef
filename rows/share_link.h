// SPDX-License-Identifier: MIT
// The page's share link read and written in C++, for the page (through its
// module) and the tool alike: the build a link describes, under the
// command-line tool's option names, and the notice of the parts it could
// not use.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/hero_inputs.h"
#include "core/message_catalogue.h"

namespace dotacalc::rows {

// A part of a link that could not be used, and why: {"level=30",
// LinkBadLevel}. `names` are what the reason offers (the closest names of
// an unknown hero or item, the heroes of a shared name); `position` is the
// part's place among the link's parts, which keeps the notice in link order.
struct TIgnoredLinkPart {
  std::string part;
  TMessage reason = TMessage::LinkUnknownName;
  std::vector<std::string> names;
  size_t position = 0;
};

// Why `ignored` was not used, from the catalogue in `language`: for
// {"level=30", LinkBadLevel} "the level must be a whole number from 1 to
// 25" or "等级须为1到25的整数"; for an unknown hero with the closest name
// "pudge", "not a hero of the game data (did you mean \"pudge\"?)" or
// "未知的英雄，您是不是要找：pudge？".
std::string ReasonText(const TIgnoredLinkPart& ignored, TLanguage language);

// A part of a link as written ("item=bracer") and its place among the
// link's parts.
struct TLinkPart {
  std::string text;
  size_t position = 0;
};

// What a link sets; each optional is empty when the link does not set it.
// The hero's and items' names are kept as written, each beside its part
// (heroPart, itemParts): the build library finds them in the game data (ReadLinkNames).
struct TShareLink {
  std::optional<int32_t> level;
  std::optional<PrimaryAttribute> primary;
  std::optional<std::string> separator;
  std::optional<std::string> hero;
  std::optional<TLinkPart> heroPart;
  std::vector<std::string> items;  // in link order
  std::vector<TLinkPart> itemParts;
  std::vector<std::string> skills;  // skill= as written ("dragon_blood:4"), in link order
  std::vector<TLinkPart> skillParts;
  std::vector<std::pair<int, std::string>> texts;  // {box number, text}, in link order
  // vs=: the fragment of the build the page compares this one with, decoded
  // ("level=11&hero=pudge").
  std::optional<std::string> baseline;
  std::vector<TIgnoredLinkPart> ignored;  // in link order
};

// Which link is read: a build's, which may carry a baseline (vs=), or a
// baseline's, which may not.
enum class TLinkSide { Build, Baseline };

// Reads a share link ("https://.../dotacalc.html#level=6&hero=pudge") or its
// fragment alone ("level=6&hero=pudge", with or without "#"): everything up
// to the first "#" is dropped when there is one. The parts between "&" are
// "name=value", both percent-decoded (a "+" stays a "+"); level=,
// primary=, decimal-separator=, hero= and vs= are read once each, item= and
// skill= as often as given, a box by its option name ("bonus-str=5"). A name is
// looked up among these names alone. A part without "=", with a bad
// escape, a name given twice, an unknown name, a level, primary attribute
// or separator that does not read, or a vs= on the Baseline side is
// ignored with its reason. Linear in the link's length.
// "level=30&bonus-str=5&foo=1&item=bracer" sets box 14 to "5" and the items
// to {"bracer"}, and ignores "level=30" and "foo=1".
TShareLink ReadShareLink(std::string_view link, TLinkSide side = TLinkSide::Build);

// What a link is written from: the build as the page holds it. `texts` are
// the boxes' texts, `given` what the hero and items give each box (the
// initial text where they give nothing); hero is a hero's key, items the
// item slots' choices ("power_treads:agi"), baseline the pinned baseline's
// fragment.
struct TLinkBuild {
  int32_t level = kMinLevel;
  PrimaryAttribute primary = PrimaryAttribute::Intelligence;
  std::string separator = ".";
  std::optional<std::string> hero;
  std::vector<std::string> items;
  std::vector<std::string> skills;  // as the tool's --skill writes them
  THeroInputTexts texts;
  THeroInputTexts given;
  std::optional<std::string> baseline;
};

// The fragment, without "#", of `build`: the level and the primary
// attribute's name always, the hero's key, each item slot's choice and
// each skill's text, then
// each box whose text differs from what it is given, in reading order; the
// separator when a real box is among them, so the link reads the same in
// every locale; and the baseline as vs=. Names and values are
// percent-encoded as encodeURIComponent does, a ":" kept as it is. Level 6,
// agility, Pudge, Bracer and box 14 holding "5" where Pudge and Bracer give
// "2": "level=6&primary=agi&hero=pudge&item=bracer&bonus-str=5".
std::string ShareLinkFragment(const TLinkBuild& build);

// At most this many ignored parts are named in a notice, each cut to
// kNoticePartCharacters characters.
inline constexpr size_t kNoticeParts = 10;
inline constexpr size_t kNoticePartCharacters = 40;

// The notice of the parts of `link` and of its baseline's `baseline` (or
// none) that were not used, in `language`; "" when all were used. The
// baseline's parts come after "vs: ". The first kNoticeParts are named with
// their reasons, each part cut to its first kNoticePartCharacters
// characters and "...", then the count of the others:
// "链接中未能采用：“level=30”（等级须为1到25的整数）、“vs: foo=1”（未知的名称）".
std::string LinkNotice(const TShareLink& link, const TShareLink* baseline, TLanguage language);

}  // namespace dotacalc::rows
